// Follow: moves its object after the average of its targets through its compositor, keeping
// (by default) the distance it started at, with critically damped smoothing.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "framework/presentation/composite_behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace Pellmont::Utility {

enum class Space : int { World = 0, Local = 1 };

class Follow : public CompositeBehaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> Targets;
    glm::vec3 Scale{1};
    Space ScaleSpace = Space::World;
    glm::vec3 Offset{0};
    Space OffsetSpace = Space::World;
    /// Keep the starting distance to the targets; otherwise start on them.
    bool UseInitialOffset = true;
    /// Smoothing time, seconds.
    float Damp = 0.5f;
    Pellmont::UpdatePhase UpdatePhase = Pellmont::UpdatePhase::LateFrame;

    /// The average of the targets that exist (missing ones are reported and left out, so they
    /// do not pull toward the origin); the last point found when none exists.
    glm::vec3 TargetPoint();

protected:
    void SafeInitialize() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFixedStep() override;

private:
    void Step(float dt);
    glm::vec3 ToWorld(glm::vec3 v, Space space) const;

    glm::vec3 startPoint{0};
    glm::vec3 lastPoint{0};
    glm::vec3 velocity{0};
};

}  // namespace Pellmont::Utility
