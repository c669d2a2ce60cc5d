// TouchEffects: an object that follows the finger with a little lag and draws a fading trail
// behind it while the finger is down.
#pragma once

#include <glm/vec2.hpp>

#include "framework/input/input_behaviour.h"
#include "framework/input/touch_trail.h"
#include "platform/scene/ref.h"

class TouchEffects : public Pellmont::InputBehaviour {
public:
    /// Smoothing time of the follow, seconds.
    float FollowDamp = 0.05f;

protected:
    void SafeInitialize() override;
    void OnUpdate(float dt) override;
    void UpdateTouching(Pellmont::Touch touch, float dt) override;
    void OnTouchDown(Pellmont::Touch touch) override;
    void OnTouchUp(Pellmont::Touch touch) override;

private:
    void PlaceAt(glm::vec2 p);

    Platform::Ref<Pellmont::TouchTrail> trail;
    glm::vec2 targetPos{0};
    glm::vec2 posSDVelo{0};
};
