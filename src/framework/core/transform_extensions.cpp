// Position setters that keep NaN coordinates.
#include "framework/core/transform_extensions.h"

#include "framework/core/vector_extensions.h"

namespace Pellmont::Utility {

// NaN marks a coordinate to keep: on a world position of (1, 2, 3), passing (NaN, 5, NaN) leaves
// (1, 5, 3).
Platform::Transform& TransformExtensions::SetPosition(Platform::Transform& t, float x, float y,
                                                      float z) {
    t.SetPosition(VectorExtensions::Set(t.Position(), x, y, z));
    return t;
}

// Coordinates are kept and replaced relative to the parent, not in world space.
Platform::Transform& TransformExtensions::SetLocalPosition(Platform::Transform& t, float x, float y,
                                                           float z) {
    t.SetLocalPosition(VectorExtensions::Set(t.LocalPosition(), x, y, z));
    return t;
}

}  // namespace Pellmont::Utility
