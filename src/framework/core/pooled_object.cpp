// How a pooled scene object names its pool and gives itself back.
#include "framework/core/pooled_object.h"

#include "framework/core/scene_pool.h"

namespace Pellmont {

IPool<>* PooledObject::Parent() const {
    return parent.Get();
}

void PooledObject::ReturnToPool() {
    ScenePool* pool = parent.Get();
    if (!pool) {
        LogError("Can't return to the pool because this object has no pool.");
        return;
    }
    pool->Return(Platform::Ref<Platform::GameObject>(GetGameObject()));
}

}  // namespace Pellmont
