// IPooled: what a pooled object implements to hear when it leaves and re-enters its pool.
#pragma once

#include "framework/core/i_pool.h"

namespace Pellmont {

class IPooled {
public:
    virtual ~IPooled() = default;
    /// The pool the object belongs to, or null when it has none (or it is gone).
    virtual IPool<>* Parent() const = 0;
    /// Called by the pool right after handing the object out.
    virtual void OnPoolLeft() = 0;
    /// Called by the pool right after the object is added or returned.
    virtual void OnPoolEntered() = 0;
    /// Gives the object back to its pool.
    virtual void ReturnToPool() = 0;
};

}  // namespace Pellmont
