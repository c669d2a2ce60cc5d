/*
 * Sizes an orthographic camera so that its view keeps one width whatever the screen's shape,
 * within MinSize and MaxSize, then places it with its top, bottom or middle on a world point.
 * SafeInitialize fetches the camera and that point first, because the fit uses both. SetOrthoWidth
 * returns early while aspect, CameraWidth and AnchoredPos match the last fit; otherwise it sets
 * the size and then the position.
 */
#include "game/tableau/ortho_camera_fixed_width.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Bagwright {

void OrthoCameraFixedWidth::SafeInitialize() {
    Camera = GetGameObject().GetComponent<Platform::Camera>();
    LogErrorIfUnset(Camera.Get(), "Camera");
    WorldAnchor = GetWorldAnchor();
    SetOrthoWidth();
    PMBehaviour::SafeInitialize();
}

float OrthoCameraFixedWidth::GetDesiredAspect() const {
    switch (DesiredRatio) {
        case AspectRatio::Portrait43:
            return portrait43;
        case AspectRatio::Portrait169:
            return portrait169;
    }
    return -1;
}

glm::vec2 OrthoCameraFixedWidth::GetWorldAnchor() {
    currentAnchor = CameraAnchor;
    switch (CameraAnchor) {
        case Anchor::Top:
            return {0, CameraWidth};
        case Anchor::Bottom:
            return {0, -CameraWidth};
        case Anchor::Middle:
            break;
    }
    return {0, 0};
}

glm::vec2 OrthoCameraFixedWidth::GetWorldAnchor(Anchor anchor) const {
    // Without a camera the size counts as 0, so each anchor gives AnchoredPos.
    const float size = Camera ? Camera->OrthographicSize() : 0;
    switch (anchor) {
        case Anchor::Top:
            return AnchoredPos + glm::vec2(0, size);
        case Anchor::Bottom:
            return AnchoredPos - glm::vec2(0, size);
        case Anchor::Middle:
            break;
    }
    return AnchoredPos;
}

void OrthoCameraFixedWidth::SetOrthoWidth() {
    Platform::Camera* camera = Camera.Get();
    if (!camera) return;
    const float aspect = camera->Aspect();
    if (aspect == currentAspect && CameraWidth == currentWidth && AnchoredPos == currentAnchoredPos) return;
    // A zero-sized view (a minimised window) has no shape to fit: keep the last fit.
    if (!(aspect > 0)) return;
    // Orthographic size is half the view's height, so size times aspect is half its width and the
    // aspect cancels out. With a desired aspect of 0.5 and CameraWidth 6, aspect 0.5 gives size 6
    // and aspect 0.75 gives size 4: half the width is 3 both times.
    camera->SetOrthographicSize(std::clamp(GetDesiredAspect() / aspect * CameraWidth, MinSize, MaxSize));
    currentAspect = aspect;
    currentWidth = CameraWidth;
    SetCameraPosition();
}

void OrthoCameraFixedWidth::SetCameraPosition() {
    Platform::Camera* camera = Camera.Get();
    if (!camera) return;
    glm::vec2 p = WorldAnchor + AnchoredPos;
    // The camera sits at the middle of its view, so it moves half a view height away from the
    // anchored edge: a top edge at y 8 with size 5 puts it at 3. This reads the new size, so
    // sizing must come before placing.
    if (CameraAnchor == Anchor::Top) p.y -= camera->OrthographicSize();
    if (CameraAnchor == Anchor::Bottom) p.y += camera->OrthographicSize();
    Platform::Transform& t = camera->GetGameObject().GetTransform();
    t.SetPosition({p.x, p.y, t.Position().z});
    currentAnchoredPos = AnchoredPos;
}

}  // namespace Bagwright
