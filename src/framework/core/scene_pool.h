// ScenePool: a scene component that fills a pool with copies of an object template when it
// starts, named after the template ("Spark 0", "Spark 1", ...), and hands them out and takes
// them back. (The generic pool of plain objects is Pool<T>.)
#pragma once

#include <memory>

#include "framework/core/pm_behaviour.h"
#include "framework/core/pool.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"

namespace Pellmont {

class PooledObject;

class ScenePool : public PMBehaviour, public IPool<Platform::Ref<Platform::GameObject>> {
public:
    using ObjectRef = Platform::Ref<Platform::GameObject>;

    /// The object template copied into the pool (required). Set before the pool starts.
    Platform::ObjectTemplate Template;
    /// Where copies are placed; at the root when unset.
    ObjectRef Parent;

    /// The number of copies made at start-up (authored, 10 by default); set before it starts.
    void SetCapacity(int value) { capacity = value; }

    /// The pool's capacity; before start-up, the authored one.
    int Capacity() const override { return pool ? pool->Capacity() : capacity; }
    int Count() const override { return pool ? pool->Count() : 0; }
    int ActiveCount() const override { return pool ? pool->ActiveCount() : 0; }
    int InactiveCount() const override { return pool ? pool->InactiveCount() : 0; }
    void Add(const ObjectRef& o) override;
    void Return(const ObjectRef& o) override;
    ObjectRef Get() override;
    bool TryGet(ObjectRef& o) override;
    /// Get, also giving the object's PooledObject component (null without one).
    ObjectRef Get(PooledObject*& po);
    bool TryGet(ObjectRef& go, PooledObject*& po);

protected:
    /// Reports an unset template, fills the pool, then registers listeners.
    void SafeInitialize() override;
    virtual void InitPool();
    /// A new copy of the template named "<template name> <count>", under Parent when set.
    virtual Platform::GameObject& CreateTemplateInstance(int count);

private:
    bool Usable(const char* operation);

    int capacity = 10;
    std::unique_ptr<Pool<ObjectRef>> pool;
};

}  // namespace Pellmont
