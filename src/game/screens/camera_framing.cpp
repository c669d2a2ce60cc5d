/*
 * Works out which part of the screen the panels leave free and frames the table there.
 * FreeAreaBetween turns panel edges from pixels into fractions of the main camera's view, in the
 * ViewArea form that FrameCards and CentreOn take. Those two pass the area to the input components
 * on the main camera, zoom before pan, and skip whichever is absent.
 */
#include "game/screens/camera_framing.h"

#include <algorithm>

#include "game/tableau/camera_pan_input.h"
#include "game/tableau/camera_zoom_input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

CameraPanInput* Pan() {
    Platform::Camera* camera = Platform::Camera::Main();
    return camera ? camera->GetComponent<CameraPanInput>() : nullptr;
}
CameraZoomInput* Zoom() {
    Platform::Camera* camera = Platform::Camera::Main();
    return camera ? camera->GetComponent<CameraZoomInput>() : nullptr;
}

/// The outermost canvas over `rect`: the screen it belongs to.
Platform::Canvas* ScreenOf(const Platform::UiRect& rect) {
    Platform::Canvas* screen = nullptr;
    for (const Platform::GameObject* o = &rect.GetGameObject(); o; o = o->GetParent()) {
        // The walk does not stop at the first hit: a nested canvas is replaced by one further up,
        // and null remains when there is none.
        if (auto* canvas = o->GetComponent<Platform::Canvas>()) screen = canvas;
    }
    return screen;
}

/// The lowest and highest screen y of `rect`, pixels; `scale` its canvas's pixels per unit.
glm::vec2 ScreenSpan(Platform::UiRect& rect, float& scale) {
    Platform::Canvas* screen = ScreenOf(rect);
    // Without a canvas `scale` keeps the caller's value.
    if (screen) {
        // Layout must run before the corners are read, or they could still hold the old positions.
        screen->UpdateLayout();
        scale = screen->ScaleFactor();
    }
    const auto corners = rect.WorldCorners();
    float low = corners[0].y, high = corners[0].y;
    for (const glm::vec3& c : corners) {
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    return {low, high};
}

}  // namespace

void CameraFraming::FrameCards(ViewArea area) {
    // The zoom first: the pan centres the cards at the size the zoom has set.
    if (CameraZoomInput* zoom = Zoom()) zoom->ZoomToCards(area);
    if (CameraPanInput* pan = Pan()) pan->ScoringPosition(area);
}

void CameraFraming::CentreOn(glm::vec2 position, float zoom, ViewArea area) {
    if (CameraZoomInput* z = Zoom()) z->SetZoom(zoom);
    if (CameraPanInput* pan = Pan()) pan->CentreIn(position, area);
}

ViewArea FreeAreaBetween(Platform::UiRect* above, Platform::UiRect* below, float gap) {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return {};
    const glm::vec4 pixels = camera->PixelRect();
    // Both sizes are divisors below; the negated test also turns NaN away.
    if (!(pixels.z > 0) || !(pixels.w > 0)) return {};
    float scale = 1;
    float top = pixels.y + pixels.w;
    float bottom = pixels.y;
    if (above) top = ScreenSpan(*above, scale).x;
    if (below) bottom = ScreenSpan(*below, scale).y;
    const float inset = gap * scale;
    ViewArea area;
    // For a 1000 by 500 view at the origin, gap 10 and scale 2, the inset is 20 pixels, so x runs
    // from 0.02 to 0.98. Panel edges at 100 and 400 give y from 0.24 to 0.76.
    area.min = {inset / pixels.z, (bottom + inset - pixels.y) / pixels.w};
    area.max = {1 - inset / pixels.z, (top - inset - pixels.y) / pixels.w};
    return area;
}

}  // namespace Bagwright
