/*
 * Turns pinches and wheel movement into changes of the camera's orthographic size, where a smaller
 * size is a closer view. Each frame polls the touches and then the wheel, and both act through
 * Zoom, which starts from the current size. SetZoom and ZoomToCards set the size outright instead.
 */
#include "game/tableau/camera_zoom_input.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/tableau/active_player.h"
#include "game/tableau/cards_centre.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"

namespace Bagwright {

void CameraZoomInput::SafeInitialize() {
    camera = GetComponent<Platform::Camera>();
    LogErrorIfUnset(camera.Get(), "Camera");
    PMBehaviour::SafeInitialize();
}

void CameraZoomInput::Zoom(float amount) {
    Platform::Camera* cam = camera.Get();
    if (!cam) return;
    // A framing wider than maxSize gives way to a pinch smoothly rather than snapping in.
    const float now = cam->OrthographicSize();
    // With maxSize 10 and a current size of 14, an amount of -1 at sensitivity 1 gives 13, while
    // +1 stays at 14.
    cam->SetOrthographicSize(std::clamp(now + sensitivity * amount, minSize, std::max(maxSize, now)));
}

void CameraZoomInput::SetZoom(float zoom) {
    if (Platform::Camera* cam = camera.Get()) cam->SetOrthographicSize(std::clamp(zoom, minSize, maxSize));
}

glm::vec2 CameraZoomInput::GetCardsCenter() const {
    if (auto spread = SpreadOfCards(ActivePlayer())) return spread->centre;
    const glm::vec3 p = GetTransform().Position();
    return {p.x, p.y};
}

float CameraZoomInput::GetZoomLevelFromCards() const {
    const auto spread = SpreadOfCards(ActivePlayer());
    const float r = spread ? spread->radius : 0;
    // Each limit belongs to the closer level: a radius of exactly 4 gives 8.
    if (r <= 2) return 6;
    if (r <= 4) return 8;
    if (r <= 6) return 10;
    return 12;
}

void CameraZoomInput::ZoomToCards(ViewArea area) {
    Platform::Camera* cam = camera.Get();
    const auto box = BoundsOfCards(ActivePlayer());
    if (!cam || !box) {
        SetZoom(GetZoomLevelFromCards());
        return;
    }
    cam->SetOrthographicSize(std::max(minSize, SizeToFit(*box, cam->Aspect(), area)));
}

void CameraZoomInput::UpdateTouches() {
    if (Platform::Input::TouchCount() != 2) {
        touchActive = false;
        return;
    }
    const float d = glm::distance(Platform::Input::GetTouch(0).position, Platform::Input::GetTouch(1).position);
    // The first frame with two fingers only records their distance, since a value left from an
    // earlier pinch would make the view jump. Fingers moving apart give a negative amount and so a
    // closer view.
    if (touchActive) Zoom(-((d - lastTouchDist) * sensitivity) / Platform::Screen::Dpi());
    touchActive = true;
    lastTouchDist = d;
}

void CameraZoomInput::UpdateMouse() {
    const float scroll = Platform::Input::MouseScrollDelta().y;
    if (scroll != 0) Zoom(-scroll);
}

void CameraZoomInput::OnFrame() {
    UpdateTouches();
    UpdateMouse();
}

}  // namespace Bagwright
