// The game's small helpers: vector clamps and absolutes, the liveness test of references, and
// development crosses.
#pragma once

#include <string>

#include <type_traits>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Util {
public:
    /// `v` with x clamped to [min.x, max.x] and y to [min.y, max.y]; z is kept.
    /// `number` with its sign: "+4", "-2", and a bare "0".
    static std::string ToStringWithSign(int number);
    /// What a choice locked until the expansion is unlocked says, with the score that unlocks it.
    static std::string UnlockHint();

    static glm::vec3 ClampVector(glm::vec3 v, glm::vec3 min, glm::vec3 max);
    static glm::vec2 AbsComponents(glm::vec2 v) { return glm::abs(v); }
    static glm::vec3 AbsComponents(glm::vec3 v) { return glm::abs(v); }

    /// True for an unset reference and for one whose object is destroyed or marked for
    /// destruction at the end of this frame (a component also when its scene object is).
    template <class T>
    static bool IsNullOrDestroyed(const Platform::Ref<T>& obj) {
        return IsNullOrDestroyed(obj.Get());
    }
    /// The same for a pointer used within the frame it was obtained in.
    template <class T>
    static bool IsNullOrDestroyed(const T* obj) {
        if (!obj) return true;
        if constexpr (std::is_polymorphic_v<T>)
            return IsMarkedForDestruction(dynamic_cast<const Platform::Object*>(obj));
        return false;
    }

    class Debug {
    public:
        /// Three lines of length 2 × `radius` through `point` along the up, right and forward
        /// axes, shown for `duration` seconds.
        static void DrawCross(glm::vec3 point, float radius, glm::vec4 color, float duration = 0);
        static void DrawCross(glm::vec3 point, glm::vec4 color, float duration = 0) {
            DrawCross(point, 0.1f, color, duration);
        }
    };

private:
    static bool IsMarkedForDestruction(const Platform::Object* obj);
};

}  // namespace Bagwright
