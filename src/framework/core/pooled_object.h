// PooledObject: the component that lets a pooled scene object react, through authored actions,
// to leaving and re-entering the ScenePool that made it, and give itself back.
#pragma once

#include "framework/core/i_pooled.h"
#include "framework/core/pm_behaviour.h"
#include "platform/scene/action_list.h"
#include "platform/scene/ref.h"

namespace Pellmont {

class ScenePool;

class PooledObject : public PMBehaviour, public IPooled {
public:
    /// Invoked each time the object enters its pool (at start-up too) and when it leaves.
    Platform::ActionList PoolEntered;
    Platform::ActionList PoolLeft;

    /// The pool that made the object; null when it has none or the pool is gone.
    IPool<>* Parent() const override;
    ScenePool* ParentPool() const { return parent.Get(); }
    /// Set by the pool when it makes the copy.
    void SetParent(ScenePool* pool) { parent = pool; }

    void OnPoolEntered() override { PoolEntered.Invoke(); }
    void OnPoolLeft() override { PoolLeft.Invoke(); }
    /// Returns this object to its pool; without a pool it reports an error.
    void ReturnToPool() override;

private:
    Platform::Ref<ScenePool> parent;
};

}  // namespace Pellmont
