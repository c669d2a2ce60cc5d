#include "game/screens/camera_framing.h"

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

#if __has_include("game/tableau/camera_pan_input.h") && __has_include("game/tableau/camera_zoom_input.h")
#include "game/tableau/camera_pan_input.h"
#include "game/tableau/camera_zoom_input.h"
#define BAGWRIGHT_CAMERA_INPUTS 1
#endif

namespace Bagwright {
namespace {

#ifdef BAGWRIGHT_CAMERA_INPUTS
CameraPanInput* Pan() {
    Platform::Camera* camera = Platform::Camera::Main();
    return camera ? camera->GetComponent<CameraPanInput>() : nullptr;
}
CameraZoomInput* Zoom() {
    Platform::Camera* camera = Platform::Camera::Main();
    return camera ? camera->GetComponent<CameraZoomInput>() : nullptr;
}
#endif

}  // namespace

void CameraFraming::FrameCards() {
#ifdef BAGWRIGHT_CAMERA_INPUTS
    if (CameraPanInput* pan = Pan()) pan->ScoringPosition();
    if (CameraZoomInput* zoom = Zoom()) zoom->ZoomToCards();
#endif
}

void CameraFraming::CentreOn(glm::vec2 position, float zoom) {
#ifdef BAGWRIGHT_CAMERA_INPUTS
    if (CameraPanInput* pan = Pan()) pan->SetPosition(position);
    if (CameraZoomInput* z = Zoom()) z->SetZoom(zoom);
#else
    (void)position;
    (void)zoom;
#endif
}

}  // namespace Bagwright
