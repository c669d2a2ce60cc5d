/*
 * Turns the movement of the targets' average since initialisation into a smoothed position offset
 * on the compositor. The three update hooks all lead to Step, but only the one matching
 * UpdatePhase runs it, with the time step of that phase.
 */
#include "framework/core/follow.h"

#include <limits>

#include "platform/loop/time.h"
#include "platform/math/smooth_damp.h"
#include "platform/scene/transform.h"

namespace Pellmont::Utility {

glm::vec3 Follow::TargetPoint() {
    glm::vec3 sum(0);
    int found = 0;
    for (size_t i = 0; i < Targets.size(); ++i) {
        if (Platform::GameObject* t = Targets[i].Get()) {
            sum += t->GetTransform().Position();
            ++found;
        } else {
            LogFormat("Transform {0} in Targets array is null!", {static_cast<int>(i)});
        }
    }
    if (found > 0) lastPoint = sum / float(found);
    return lastPoint;
}

void Follow::SafeInitialize() {
    CompositeBehaviour::SafeInitialize();
    // Must precede TargetPoint, which falls back on this value: with no targets, the start point
    // is then the object's own position and the targets count as unmoved.
    lastPoint = GetTransform().Position();
    startPoint = TargetPoint();
    if (!UseInitialOffset) GetTransform().SetPosition(startPoint);
}

glm::vec3 Follow::ToWorld(glm::vec3 v, Space space) const {
    return space == Space::Local ? GetTransform().TransformDirection(v) : v;
}

void Follow::Step(float dt) {
    Compositor::Provider* p = Composite();
    if (!p) return;
    // With Scale 1 and Offset 0, targets that went from x = 2 to x = 5 give a goal of x = 3.
    const glm::vec3 goal = ToWorld(Scale, ScaleSpace) * (TargetPoint() - startPoint) + ToWorld(Offset, OffsetSpace);
    p->SetPosOffset(Platform::SmoothDamp(p->PosOffset(), goal, velocity, Damp, std::numeric_limits<float>::infinity(), dt));
}

void Follow::OnFrame() {
    if (UpdatePhase == Pellmont::UpdatePhase::Frame) Step(Platform::Time::DeltaTime());
}
void Follow::OnAfterFrame() {
    if (UpdatePhase == Pellmont::UpdatePhase::LateFrame) Step(Platform::Time::DeltaTime());
}
void Follow::OnFixedStep() {
    if (UpdatePhase == Pellmont::UpdatePhase::PhysicsStep) Step(Platform::Time::FixedDeltaTime());
}

}  // namespace Pellmont::Utility
