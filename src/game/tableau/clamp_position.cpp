#include "game/tableau/clamp_position.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace Bagwright {

void ClampPosition::SafeInitialize() {
    if (useStartPos) {
        const glm::vec3 p = GetTransform().Position();
        origin = {p.x, p.y};
    }
    PMBehaviour::SafeInitialize();
}

void ClampPosition::Clamp() {
    Platform::Transform& t = GetTransform();
    const glm::vec3 p = t.Position();
    const glm::vec2 half = glm::abs(boundsSize) * 0.5f;
    const glm::vec3 clamped(std::clamp(p.x, origin.x - half.x, origin.x + half.x),
                            std::clamp(p.y, origin.y - half.y, origin.y + half.y), p.z);
    if (clamped != p) t.SetPosition(clamped);
}

}  // namespace Bagwright
