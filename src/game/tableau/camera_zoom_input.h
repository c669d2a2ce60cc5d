// CameraZoomInput: a two-finger pinch or the mouse wheel zooms the table's camera between two
// sizes; screens can frame all of the active player's cards.
#pragma once

#include <glm/vec2.hpp>

#include "framework/core/pm_behaviour.h"
#include "game/tableau/camera_fit.h"
#include "platform/render/camera.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class CameraZoomInput : public Pellmont::PMBehaviour {
public:
    float sensitivity = 1;
    /// Smallest camera size (closest) and largest (widest view).
    float minSize = 1;
    float maxSize = 10;
    float defaultSize = 7;

    void Zoom(float amount);
    void SetZoom(float zoom);
    void ResetZoom() { SetZoom(defaultSize); }
    /// The mean position of the active player's laid cards; the camera's own without any.
    glm::vec2 GetCardsCenter() const;
    /// 6, 8, 10 or 12 by how far the active player's cards spread; 6 without cards.
    float GetZoomLevelFromCards() const;
    /// Zooms until every laid card of the active player fits inside `area` of the view, never
    /// closer than minSize and, so that no card is left out, as wide as it takes; without cards,
    /// the level of GetZoomLevelFromCards.
    void ZoomToCards(ViewArea area = {});

    void UpdateTouches();
    void UpdateMouse();

    bool Pinching() const { return touchActive; }

protected:
    void SafeInitialize() override;
    void OnFrame() override;

private:
    Platform::Ref<Platform::Camera> camera;
    float lastTouchDist = 0;
    bool touchActive = false;
};

}  // namespace Bagwright
