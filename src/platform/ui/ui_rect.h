// The rectangle of a UI element, placed in its parent's rectangle by two anchors (fractions of
// the parent), a pivot, an anchored position and a size difference. The object's transform
// holds the position: the anchored position is the local position measured from the anchor
// reference point, so moving the transform moves the rectangle and resizing the parent keeps
// the anchored position.
#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect.h"

namespace Platform {

class Camera;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

/// What a layout asks of an element along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class UiRect final : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 value);
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    /// The lower-left corner relative to the lower-left anchor.
    glm::vec2 OffsetMin() const;
    /// The upper-right corner relative to the upper-right anchor.
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    /// Sets the width or height, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// The rectangle in the object's own space (the pivot at the origin).
    Rect GetRect() const;
    glm::vec2 Size() const { return GetRect().Size(); }
    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The rectangle of the parent object, or null when the parent is no UI element.
    UiRect* ParentRect() const;

    /// Where a screen point lands on this rectangle's plane, in its own space. `camera` is the
    /// world camera for world-space canvases, null for screen-space ones. False when the view
    /// ray runs parallel to the plane.
    bool ScreenPointToLocal(glm::vec2 screen, const Camera* camera, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen, const Camera* camera) const;

    /// Recomputes the position and size from the parent (after the parent moved, resized or
    /// changed); children follow. Layout and canvases call it; setters do it themselves.
    void Apply();

    /// Filled by the layout pass: what the components on this object ask for, per axis.
    LayoutSizes& MeasuredSizes(RectAxis axis) { return measured[static_cast<int>(axis)]; }

protected:
    void OnCreate() override { Apply(); }

private:
    void EnsureFresh() const;
    void ApplyChildren();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100};
    // Cached from the last Apply: the anchor reference point in the parent's space, the
    // resulting size, and which parent they were computed against.
    glm::vec2 reference{0};
    glm::vec2 size{100};
    Handle referenceParent;
    bool applied = false;
    bool parentWasRect = false;
    // The scene's structure version at the last look: the parent's rectangle then, and
    // whether this one and those above it were found fresh.
    mutable UiRect* parentRect = nullptr;
    mutable uint64_t parentCheckedAt = ~uint64_t(0);
    mutable uint64_t freshAt = ~uint64_t(0);
    std::array<LayoutSizes, 2> measured{};
};

}  // namespace Platform
