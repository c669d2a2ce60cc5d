// RectExtensions: layout operations on a UI rectangle (anchors, anchored position, size and
// corner insets), each changing the rectangle in place. The screen cards, the rectangle
// animator and the placement panel lay themselves out with them.
#pragma once

#include <glm/vec2.hpp>

#include "framework/presentation/anchor_type.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_rect.h"

namespace Pellmont {

class RectExtensions {
public:
    RectExtensions() = delete;
    using AnchorType = Utility::Extensions::AnchorType;

    /// Sets the anchored 3D position; a NaN argument keeps that coordinate.
    static Platform::UiRect& SetAnchoredPosition(Platform::UiRect& t, float x, float y, float z);
    static Platform::UiRect& SetXPos(Platform::UiRect& t, float x);
    static Platform::UiRect& SetYPos(Platform::UiRect& t, float y);

    static void SetAnchors(Platform::UiRect& t, float minX, float minY, float maxX, float maxY);
    /// Both anchors at (x, y).
    static void SetAnchors(Platform::UiRect& t, float x, float y);
    static void SetAnchors(Platform::UiRect& t, AnchorType anchor);

    static glm::vec2 GetSize(const Platform::UiRect& t);
    static float GetWidth(const Platform::UiRect& t);
    static float GetHeight(const Platform::UiRect& t);
    /// Width and height, keeping the current anchors.
    static void SetSize(Platform::UiRect& t, float x, float y);
    static void SetSize(Platform::UiRect& t, glm::vec2 size);
    static void SetWidth(Platform::UiRect& t, float width);
    static void SetHeight(Platform::UiRect& t, float height);

    /// All four as insets from the anchors: offset minimum (left, bottom), maximum
    /// (-right, -top).
    static void SetStretchPositions(Platform::UiRect& t, float top, float bottom, float left, float right);
    /// Offset minimum x = left, maximum x = right (not negated).
    static void SetHorizontalStretchPositions(Platform::UiRect& t, float left, float right);
    /// Offset minimum y = bottom, maximum y = top (not negated).
    static void SetVerticalStretchPositions(Platform::UiRect& t, float top, float bottom);
    static void SetLeft(Platform::UiRect& t, float v);
    static void SetBottom(Platform::UiRect& t, float v);
    /// Offset maximum x = v (not negated: a positive value moves the right edge outward).
    static void SetRight(Platform::UiRect& t, float v);
    static void SetTop(Platform::UiRect& t, float v);

    /// Anchors over the whole parent, inset by `padding` on every side.
    static void StretchToFill(Platform::UiRect& t, float padding);
    /// The size of `rect`, the anchored position at its centre.
    static void TransformToRect(Platform::UiRect& t, const Platform::Rect& rect);
};

}  // namespace Pellmont
