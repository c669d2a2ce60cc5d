// Builds the frame's draw list from the scene: each camera's background, then sprites and
// world canvases in sorting-layer, sort-order and depth order through that camera, then screen
// canvases in their sort order, each canvas tree in hierarchy order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/draw_list.h"

namespace Platform {

class Camera;
class Canvas;
class GameObject;
class Scene;
class SpriteRenderer;
class Transform;

/// What a canvas tree passes down to its graphics while drawing.
struct UiDrawContext {
    const Camera* camera = nullptr;  // world canvases: the camera drawing them
    float alpha = 1;                 // combined opacity of the UI groups above
    bool clipped = false;
    Rect clip;  // screen pixels
};

class DrawListBuilder {
public:
    /// Lays out the enabled canvases, then fills `list` with the scene as it looks now. The
    /// builder keeps its working storage, so a steady frame allocates nothing.
    void Build(Scene& scene, DrawList& list);

    // Called by graphics from their Emit. Corners are in the object's own space, in the order
    // bottom left, bottom right, top right, top left.
    void AddSolid(const Transform& transform, const std::array<glm::vec2, 4>& corners,
                  const std::array<Color, 4>& colors, const UiDrawContext& context);
    void AddSprite(const Transform& transform, const std::array<glm::vec2, 4>& corners,
                   const Sprite& sprite, bool flipX, bool flipY, const std::array<Color, 4>& colors,
                   const UiDrawContext& context);
    void AddText(const Transform& transform, const std::array<glm::vec2, 4>& corners,
                 const TextRun& run, std::string_view family, const std::array<Color, 4>& colors,
                 const UiDrawContext& context);

private:
    struct WorldItem {
        int layer;
        int order;
        float distance;
        uint64_t sequence;
        const SpriteRenderer* sprite;
        Canvas* canvas;
    };

    DrawCommand* Quad(const Transform& transform, const std::array<glm::vec2, 4>& corners,
                      const std::array<Color, 4>& colors, const UiDrawContext& context);
    void DrawCamera(const Camera& camera);
    void EmitTree(GameObject& object, UiDrawContext context);

    DrawList* list = nullptr;
    std::vector<Camera*> cameras;
    std::vector<const SpriteRenderer*> sprites;
    std::vector<uint64_t> spriteSequence;
    std::vector<Canvas*> worldCanvases;
    std::vector<Canvas*> screenCanvases;
    std::vector<WorldItem> worldItems;
};

}  // namespace Platform
