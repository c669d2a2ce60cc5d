// TransformExtensions: set some coordinates of a position and keep the others (NaN keeps one).
#pragma once

#include "platform/scene/transform.h"

namespace Pellmont::Utility {

class TransformExtensions {
public:
    /// Sets the world position; a NaN coordinate keeps the present one. Returns `t`.
    static Platform::Transform& SetPosition(Platform::Transform& t, float x, float y, float z);
    /// Sets the local position the same way. Returns `t`.
    static Platform::Transform& SetLocalPosition(Platform::Transform& t, float x, float y, float z);
};

}  // namespace Pellmont::Utility
