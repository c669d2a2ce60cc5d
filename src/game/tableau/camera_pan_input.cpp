/*
 * Steers the table camera by a glide target kept apart from the camera's own position. Touch-down
 * decides whether the finger may pan, touch updates then shift the target by the finger's travel,
 * and touch-up ends the pan. Screens write the same target through the public methods, so the
 * latest SetPosition replaces what a drag had built up. OnUpdate alone moves the transform, easing
 * it to the target or jumping there under reduced motion.
 */
#include "game/tableau/camera_pan_input.h"

#include <limits>

#include "framework/presentation/reduce_motion.h"
#include "game/tableau/active_player.h"
#include "game/tableau/cards_centre.h"
#include "platform/math/smooth_damp.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/transform.h"

namespace Bagwright {

void CameraPanInput::SafeInitialize() {
    camera = GetComponent<Platform::Camera>();
    // Starting the target at the object's own position leaves nothing to glide at first and fixes
    // the depth that SetPosition and drags preserve.
    targetPos = GetTransform().Position();
    InputBehaviour::SafeInitialize();
}

void CameraPanInput::SetPosition(glm::vec2 pos) { targetPos = {pos.x, pos.y, targetPos.z}; }

glm::vec2 CameraPanInput::GetCardsCenter() const {
    if (auto spread = SpreadOfCards(ActivePlayer())) return spread->centre;
    return {targetPos.x, targetPos.y};
}

void CameraPanInput::ResetPosition() { SetPosition(GetCardsCenter()); }

void CameraPanInput::ScoringPosition(ViewArea area) {
    const auto box = BoundsOfCards(ActivePlayer());
    if (!box) return;
    CentreIn((box->min + box->max) * 0.5f + scoringPosition, area);
}

void CameraPanInput::CentreIn(glm::vec2 point, ViewArea area) {
    const Platform::Camera* cam = camera.Get();
    if (!cam) {
        SetPosition(point);
        return;
    }
    SetPosition(PositionToCentre(point, cam->OrthographicSize(), cam->Aspect(), area));
}

void CameraPanInput::OnTouchDown(Pellmont::Touch touch) {
    InputBehaviour::OnTouchDown(touch);
    const Platform::Camera* cam = camera.Get();
    if (!cam) {
        active = false;
        return;
    }
    const glm::vec3 s = touch.Screen.Position;
    const glm::vec3 world = cam->ScreenToWorldPoint({s.x, s.y, 0});
    // Decided once per touch: a finger that lands within overlapRadius of a blocking box cannot
    // start panning by sliding off it.
    active = Platform::Physics2D::OverlapCircle({world.x, world.y}, overlapRadius, blockingLayers) == nullptr;
}

void CameraPanInput::UpdateTouching(Pellmont::Touch touch, float dt) {
    InputBehaviour::UpdateTouching(touch, dt);
    const Platform::Camera* cam = camera.Get();
    if (!active || !cam) return;
    // Both ends through the camera as it stands now: the glide moving the camera must not
    // read as the finger moving, or the view would chase itself.
    const glm::vec3 now = cam->ScreenToWorldPoint(touch.Screen.Position);
    const glm::vec3 before = cam->ScreenToWorldPoint(touch.Screen.Last);
    // Subtracted so that the table follows the finger: a drag from world x 2 to 2.5 moves the view
    // 0.5 left.
    targetPos -= glm::vec3(now.x - before.x, now.y - before.y, 0);
}

void CameraPanInput::OnTouchUp(Pellmont::Touch touch) {
    InputBehaviour::OnTouchUp(touch);
    active = false;
}

void CameraPanInput::OnUpdate(float dt) {
    InputBehaviour::OnUpdate(dt);
    Platform::Transform& t = GetTransform();
    // Without motion the view is at once where it goes.
    if (Pellmont::Animation::ReduceMotion::On()) {
        // Clears the speed left from an earlier glide, so that smoothing starts from rest if
        // motion is switched back on.
        dampVelo = glm::vec3(0);
        if (t.Position() != targetPos) t.SetPosition(targetPos);
        return;
    }
    t.SetPosition(Platform::SmoothDamp(t.Position(), targetPos, dampVelo, smoothing,
                                       std::numeric_limits<float>::infinity(), dt));
}

}  // namespace Bagwright
