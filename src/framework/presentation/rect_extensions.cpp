/*
 * Edits a UI rectangle in place through its own setters and keeps no state. Narrow calls funnel
 * into wider ones: single-axis moves pass NaN for the coordinates to leave, presets become four
 * anchor fractions from a table, and the composite operations at the end chain these steps.
 */
#include "framework/presentation/rect_extensions.h"

#include <cmath>
#include <limits>

namespace Pellmont {

namespace {

// Marks a coordinate to leave alone. It has to be tested with isnan, because NaN compares unequal
// even to itself.
constexpr float Keep = std::numeric_limits<float>::quiet_NaN();

// Fractions of the parent, 0 at the left or bottom and 1 at the right or top. Equal minimum and
// maximum pin an axis to one point, as four values of 0.5 do at the centre; 0 and 1 stretch it.
struct AnchorPreset {
    float minX, minY, maxX, maxY;
};

// Indexed by AnchorType's value.
constexpr AnchorPreset Presets[] = {
    {0, 1, 0, 1},         {0.5f, 1, 0.5f, 1},       {1, 1, 1, 1},         {0, 1, 1, 1},
    {0, 0.5f, 0, 0.5f},   {0.5f, 0.5f, 0.5f, 0.5f}, {1, 0.5f, 1, 0.5f},   {0, 0.5f, 1, 0.5f},
    {0, 0, 0, 0},         {0.5f, 0, 0.5f, 0},       {1, 0, 1, 0},         {0, 0, 1, 0},
    {0, 0, 0, 1},         {0.5f, 0, 0.5f, 1},       {1, 0, 1, 1},         {0, 0, 1, 1},
};

}  // namespace

Platform::UiRect& RectExtensions::SetAnchoredPosition(Platform::UiRect& t, float x, float y, float z) {
    glm::vec3 p = t.AnchoredPosition3D();
    if (!std::isnan(x)) p.x = x;
    if (!std::isnan(y)) p.y = y;
    if (!std::isnan(z)) p.z = z;
    t.SetAnchoredPosition3D(p);
    return t;
}

Platform::UiRect& RectExtensions::SetXPos(Platform::UiRect& t, float x) { return SetAnchoredPosition(t, x, Keep, Keep); }

Platform::UiRect& RectExtensions::SetYPos(Platform::UiRect& t, float y) { return SetAnchoredPosition(t, Keep, y, Keep); }

void RectExtensions::SetAnchors(Platform::UiRect& t, float minX, float minY, float maxX, float maxY) {
    t.SetAnchors({minX, minY}, {maxX, maxY});
}

void RectExtensions::SetAnchors(Platform::UiRect& t, float x, float y) { t.SetAnchors({x, y}, {x, y}); }

void RectExtensions::SetAnchors(Platform::UiRect& t, AnchorType anchor) {
    const auto index = static_cast<size_t>(anchor);
    // The table must have a row for each preset in enum order. A value past the end leaves the
    // anchors as they were, and a negative one becomes a huge index here, so one test covers both.
    if (index >= std::size(Presets)) return;
    const AnchorPreset& p = Presets[index];
    SetAnchors(t, p.minX, p.minY, p.maxX, p.maxY);
}

glm::vec2 RectExtensions::GetSize(const Platform::UiRect& t) { return t.Size(); }
float RectExtensions::GetWidth(const Platform::UiRect& t) { return t.Size().x; }
float RectExtensions::GetHeight(const Platform::UiRect& t) { return t.Size().y; }

void RectExtensions::SetSize(Platform::UiRect& t, float x, float y) {
    t.SetSizeWithCurrentAnchors(Platform::RectAxis::Horizontal, x);
    t.SetSizeWithCurrentAnchors(Platform::RectAxis::Vertical, y);
}

void RectExtensions::SetSize(Platform::UiRect& t, glm::vec2 size) { SetSize(t, size.x, size.y); }

void RectExtensions::SetWidth(Platform::UiRect& t, float width) {
    t.SetSizeWithCurrentAnchors(Platform::RectAxis::Horizontal, width);
}

void RectExtensions::SetHeight(Platform::UiRect& t, float height) {
    t.SetSizeWithCurrentAnchors(Platform::RectAxis::Vertical, height);
}

void RectExtensions::SetStretchPositions(Platform::UiRect& t, float top, float bottom, float left, float right) {
    t.SetOffsetMin({left, bottom});
    // Insets point inwards, so the upper corner is negated: 10 on all sides gives offsets (10, 10)
    // and (-10, -10).
    t.SetOffsetMax({-right, -top});
}

void RectExtensions::SetHorizontalStretchPositions(Platform::UiRect& t, float left, float right) {
    SetLeft(t, left);
    SetRight(t, right);
}

void RectExtensions::SetVerticalStretchPositions(Platform::UiRect& t, float top, float bottom) {
    SetBottom(t, bottom);
    SetTop(t, top);
}

// These four setters read the current offset pair and write it back with one component replaced,
// so the edge sharing that pair stays put.
void RectExtensions::SetLeft(Platform::UiRect& t, float v) { t.SetOffsetMin({v, t.OffsetMin().y}); }
void RectExtensions::SetBottom(Platform::UiRect& t, float v) { t.SetOffsetMin({t.OffsetMin().x, v}); }
void RectExtensions::SetRight(Platform::UiRect& t, float v) { t.SetOffsetMax({v, t.OffsetMax().y}); }
void RectExtensions::SetTop(Platform::UiRect& t, float v) { t.SetOffsetMax({t.OffsetMax().x, v}); }

void RectExtensions::StretchToFill(Platform::UiRect& t, float padding) {
    SetAnchors(t, AnchorType::Stretch);
    SetStretchPositions(t, padding, padding, padding, padding);
}

void RectExtensions::TransformToRect(Platform::UiRect& t, const Platform::Rect& rect) {
    SetSize(t, rect.Size());
    const glm::vec2 centre = rect.Center();
    // A Rect has no depth, so z keeps its current value.
    SetAnchoredPosition(t, centre.x, centre.y, Keep);
}

}  // namespace Pellmont
