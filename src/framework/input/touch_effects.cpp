/*
 * Touch callbacks record where the finger is, and the per-frame update eases the object toward
 * that point. A new touch jumps straight there instead. After the finger lifts, the object still
 * glides to the last point, but no longer emits.
 */
#include "framework/input/touch_effects.h"

#include <limits>

#include "platform/math/smooth_damp.h"
#include "platform/scene/transform.h"

void TouchEffects::SafeInitialize() {
    trail = GetComponent<Pellmont::TouchTrail>();
    if (Pellmont::TouchTrail* t = trail.Get()) t->SetEmitting(false);
    InputBehaviour::SafeInitialize();
}

void TouchEffects::PlaceAt(glm::vec2 p) {
    Platform::Transform& t = GetTransform();
    t.SetPosition({p.x, p.y, 0});
    // The depth is a local z, so it can be put in only after the world x and y have become a local
    // position.
    glm::vec3 local = t.LocalPosition();
    local.z = InputParameters.DepthTest;
    t.SetLocalPosition(local);
}

void TouchEffects::OnTouchDown(Pellmont::Touch touch) {
    targetPos = {touch.Position().x, touch.Position().y};
    // Velocity left from the previous touch would otherwise carry the object off the new point.
    posSDVelo = glm::vec2(0);
    PlaceAt(targetPos);
    if (Pellmont::TouchTrail* t = trail.Get()) {
        t->Clear();
        t->SetEmitting(true);
    }
}

void TouchEffects::UpdateTouching(Pellmont::Touch touch, float) { targetPos = {touch.Position().x, touch.Position().y}; }

void TouchEffects::OnTouchUp(Pellmont::Touch) {
    if (Pellmont::TouchTrail* t = trail.Get()) t->SetEmitting(false);
}

void TouchEffects::OnUpdate(float dt) {
    InputBehaviour::OnUpdate(dt);
    const glm::vec3 p = GetTransform().Position();
    PlaceAt(Platform::SmoothDamp(glm::vec2(p.x, p.y), targetPos, posSDVelo, FollowDamp,
                                 std::numeric_limits<float>::infinity(), dt));
}
