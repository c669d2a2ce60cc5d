// Filling the scene pool from its template, and forwarding to the inner pool.
#include "framework/core/scene_pool.h"

#include <string>

#include "framework/core/pooled_object.h"
#include "platform/scene/scene.h"

namespace Pellmont {

void ScenePool::SafeInitialize() {
    LogErrorIfUnset(Template, "Template");
    InitPool();
    PMBehaviour::SafeInitialize();
}

void ScenePool::InitPool() {
    pool = std::make_unique<Pool<ObjectRef>>(capacity, Logger());
    // Without a template there is nothing to copy: the pool stays empty rather than filling up
    // with blank objects.
    if (!Template) return;
    for (int i = 0; i < capacity; ++i) pool->Add(ObjectRef(CreateTemplateInstance(i)));
}

Platform::GameObject& ScenePool::CreateTemplateInstance(int count) {
    Platform::GameObject& copy = GetScene().Instantiate(Template, Parent.Get());
    copy.SetName(Template.name + " " + std::to_string(count));
    if (auto* pooled = copy.GetComponent<PooledObject>()) pooled->SetParent(this);
    return copy;
}

bool ScenePool::Usable(const char* operation) {
    if (pool) return true;
    LogErrorFormat("Can't {0} before the pool has started.", {operation});
    return false;
}

void ScenePool::Add(const ObjectRef& o) {
    if (Usable("add an object")) pool->Add(o);
}

void ScenePool::Return(const ObjectRef& o) {
    if (Usable("return an object")) pool->Return(o);
}

ScenePool::ObjectRef ScenePool::Get() {
    return pool ? pool->Get() : ObjectRef();
}

bool ScenePool::TryGet(ObjectRef& o) {
    o = Get();
    return static_cast<bool>(o);
}

ScenePool::ObjectRef ScenePool::Get(PooledObject*& po) {
    ObjectRef o = Get();
    po = o ? o->GetComponent<PooledObject>() : nullptr;
    return o;
}

bool ScenePool::TryGet(ObjectRef& go, PooledObject*& po) {
    go = Get(po);
    return static_cast<bool>(go);
}

}  // namespace Pellmont
