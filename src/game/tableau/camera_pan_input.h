// CameraPanInput: one finger drags the view around the table, unless it lands on a card (which
// takes the touch); the camera glides to whatever target the finger or a screen sets.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/input/input_behaviour.h"
#include "game/tableau/camera_fit.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class CameraPanInput : public Pellmont::InputBehaviour {
public:
    /// Radius of the blocking test around the touch-down point, world units.
    float overlapRadius = 0.125f;
    /// Authored: layers whose boxes stop a pan from starting (the card layers).
    Platform::LayerMask blockingLayers = Platform::LayerMask::None();
    /// Smoothing time of the glide, seconds.
    float smoothing = 0.2f;
    /// Authored: offset from the framed cards' centre for the scoring view.
    glm::vec2 scoringPosition{0};

    /// The glide target becomes `pos` at the target's present depth.
    void SetPosition(glm::vec2 pos);
    /// Glides to the cards' centre; stays put when the active player has none.
    void ResetPosition();
    /// Glides so that the box around the active player's laid cards is centred in `area` of the
    /// view at the camera's present size (zoom first), moved by scoringPosition; stays put
    /// without cards.
    void ScoringPosition(ViewArea area = {});
    /// Glides so that `point` is centred in `area` of the view at the camera's present size.
    void CentreIn(glm::vec2 point, ViewArea area);
    /// The mean position of the active player's laid cards; the glide target without any.
    glm::vec2 GetCardsCenter() const;

    bool Panning() const { return active; }
    glm::vec3 TargetPosition() const { return targetPos; }

protected:
    void SafeInitialize() override;
    void OnUpdate(float dt) override;
    void UpdateTouching(Pellmont::Touch touch, float dt) override;
    void OnTouchDown(Pellmont::Touch touch) override;
    void OnTouchUp(Pellmont::Touch touch) override;

private:
    Platform::Ref<Platform::Camera> camera;
    bool active = false;
    glm::vec3 targetPos{0};
    glm::vec3 dampVelo{0};
};

}  // namespace Bagwright
