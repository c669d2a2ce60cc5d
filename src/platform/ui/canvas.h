// A canvas: the root of a tree of UI elements, drawn over the world (screen space) or placed
// in it (world space). Its enabled flag shows and hides the tree without touching the objects'
// own flags: while it is off, nothing below it is drawn or gets frame hooks (a hidden screen
// costs a frame nothing), though its components stay enabled and keep their routines. Screen canvases scale from a reference resolution so a layout holds on
// any screen size.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/render/camera.h"

namespace Platform {

enum class CanvasMode { ScreenSpace, WorldSpace };
enum class CanvasScaling { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Component {
public:
    Canvas();
    explicit Canvas(CanvasMode mode) : Canvas() { this->mode = mode; }

    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode value) { mode = value; }
    /// Screen canvases draw in ascending sort order (ties in creation order); world canvases
    /// sort with sprites by their sorting layer and sort order.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string name) { sortingLayer = std::move(name); }

    CanvasScaling Scaling() const { return scaling; }
    void SetScaling(CanvasScaling value) { scaling = value; }
    /// The screen size the layout was designed for (screen space, ScaleWithScreenSize).
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { referenceResolution = value; }
    /// 0 scales with the width, 1 with the height, between them a blend.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value; }
    /// The scale of ConstantPixelSize.
    void SetConstantScale(float value) { constantScale = value > 0 ? value : 1; }
    /// Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;

    /// The camera that sees a world canvas (for touches and drawing); the main camera when unset.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera) { this->camera = camera; }
    bool HasCamera() const { return static_cast<bool>(camera); }

    /// True for a canvas with no canvas above it.
    bool IsRoot() const;
    /// Fits a root screen canvas to the screen and lays its tree out (all layout groups and
    /// size fitters). Runs after every frame update; call it to see the layout at once.
    void UpdateLayout();
    /// Lays out every root canvas of the scene.
    static void UpdateAllLayouts(class Scene& scene);

    /// Creation order, to break ties between equal sort orders.
    uint64_t Sequence() const { return sequence; }

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    CanvasMode mode = CanvasMode::ScreenSpace;
    int sortOrder = 0;
    std::string sortingLayer = "Default";
    CanvasScaling scaling = CanvasScaling::ScaleWithScreenSize;
    glm::vec2 referenceResolution{540, 960};
    float match = 0.5f;
    float constantScale = 1;
    Ref<Camera> camera;
    uint64_t sequence;
    // Whether it is a root, as of the scene's structure version.
    mutable uint64_t rootVersion = ~uint64_t(0);
    mutable bool root = true;
};

}  // namespace Platform
