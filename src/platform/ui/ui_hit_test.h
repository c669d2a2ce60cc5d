// Finds the topmost graphic that catches touches under a screen point: screen canvases over
// world canvases, higher sort orders over lower, later in the hierarchy over earlier. Disabled
// canvases, groups that let touches through and points outside masks are skipped.
#pragma once

#include <glm/vec2.hpp>

namespace Platform {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Scene;

struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;        // the root canvas of the graphic
    const Camera* camera = nullptr;  // world canvases: the camera that sees them
    explicit operator bool() const { return graphic != nullptr; }
    /// Whether the hit graphic is `object` or below it.
    bool IsOnOrBelow(const GameObject& object) const;
};

class UiHitTest {
public:
    static UiHit At(Scene& scene, glm::vec2 screen);
    /// The camera touches on `object`'s canvas go through: null for screen canvases.
    static Camera* EventCamera(const GameObject& object);
};

}  // namespace Platform
