/*
 * Lines up child rectangles along one direction and aligns or stretches them across it. Measure
 * reports what the children need, and Arrange later shares out the size the group really got. Both
 * take child sizes from ChildSizes, so they agree on what a child asks for. Nothing is kept
 * between calls, but the children's measured sizes must be up to date first.
 */
#include "platform/ui/linear_layout.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/ui/layout_item.h"

namespace Platform {
namespace {

bool TakesPart(const GameObject& child) {
    if (!child.ActiveSelf() || child.IsDestroyPending()) return false;
    if (!child.GetComponent<UiRect>()) return false;
    const LayoutItem* item = child.GetComponent<LayoutItem>();
    return !(item && item->Enabled() && item->IgnoreLayout());
}

}  // namespace

// The visitor must not add or remove children, as the count is taken once. TakesPart has already
// checked that the rectangle exists.
template <class Visit>
void LinearLayout::ForEachChild(Visit visit) const {
    const auto& children = GetGameObject().GetChildren();
    const size_t n = children.size();
    for (size_t k = 0; k < n; ++k) {
        GameObject* child = children[reverse ? n - 1 - k : k];
        if (TakesPart(*child)) visit(*child->GetComponent<UiRect>());
    }
}

LayoutSizes LinearLayout::ChildSizes(UiRect& child, RectAxis axis) const {
    const int a = static_cast<int>(axis);
    LayoutSizes s = child.MeasuredSizes(axis);
    // A controlled child uses its measured sizes, with preferred raised to at least the minimum.
    // Any other child counts at its current size, which therefore cannot shrink.
    if (controlSize[a]) {
        s.preferred = std::max(s.preferred, s.min);
    } else {
        const float own = child.Size()[a];
        s.min = own;
        s.preferred = own;
    }
    // Forced expansion gives every child a share of at least 1 in the spare room.
    if (forceExpand[a]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes LinearLayout::Measure(RectAxis axis) const {
    const bool along = axis == direction;
    const float pad =
        axis == RectAxis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
    LayoutSizes total;
    int count = 0;
    ForEachChild([&](UiRect& child) {
        LayoutSizes s = ChildSizes(child, axis);
        // Sizes add up along the direction, while across it the largest counts. Preferred 30 and
        // 50 with spacing 10 and padding 5 + 5 give 100 along and 60 across.
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
        }
        total.flexible = std::max(total.flexible, s.flexible);
        ++count;
    });
    const float gaps = along && count > 1 ? spacing * float(count - 1) : 0;
    total.min += pad + gaps;
    total.preferred += pad + gaps;
    return total;
}

void LinearLayout::Arrange(UiRect& self, RectAxis axis) const {
    const int a = static_cast<int>(axis);
    const bool horizontal = axis == RectAxis::Horizontal;
    const float start = horizontal ? padding.left : padding.top;
    const float available =
        self.Size()[a] - (horizontal ? padding.left + padding.right : padding.top + padding.bottom);
    const int column = AlignmentColumn(alignment);
    const int row = AlignmentRow(alignment);
    const float alignFraction = (horizontal ? column : row) * 0.5f;  // from the left / the top

    // Places one child: `position` runs from the left (horizontal) or the top (vertical).
    auto place = [&](UiRect& child, float position, float size) {
        glm::vec2 lo = child.AnchorMin();
        glm::vec2 hi = child.AnchorMax();
        // Both anchors go to the left or top edge, so positions count from there whatever the
        // child's anchors were.
        lo[a] = hi[a] = horizontal ? 0.0f : 1.0f;
        child.SetAnchors(lo, hi);
        if (controlSize[a]) child.SetSizeWithCurrentAnchors(axis, size);
        glm::vec2 p = child.AnchoredPosition();
        const float pivot = child.Pivot()[a];
        // The anchored position is that of the pivot, and vertical values fall going down:
        // position 10, size 40 and pivot 0.5 give 30 across or -30 down. For a child whose size is
        // not controlled, `size` may be a larger slot, in which the pivot sets its place.
        p[a] = horizontal ? position + size * pivot : -(position + size * (1 - pivot));
        child.SetAnchoredPosition(p);
    };

    if (axis != direction) {
        ForEachChild([&](UiRect& child) {
            LayoutSizes s = ChildSizes(child, axis);
            float size = child.Size()[a];
            if (controlSize[a]) {
                // A flexible child fills the available space, another keeps its preferred size
                // within it. The inner max keeps the upper bound from falling below the minimum,
                // which std::clamp requires.
                size = (forceExpand[a] || s.flexible > 0)
                           ? std::max(s.min, available)
                           : std::clamp(s.preferred, s.min, std::max(s.min, available));
            }
            place(child, start + (available - size) * alignFraction, size);
        });
        return;
    }

    float minSum = 0, prefSum = 0, flexSum = 0;
    int count = 0;
    ForEachChild([&](UiRect& child) {
        LayoutSizes s = ChildSizes(child, axis);
        minSum += s.min;
        prefSum += s.preferred;
        flexSum += s.flexible;
        ++count;
    });
    // Leaves before the gap count below would become -1.
    if (count == 0) return;
    const float gaps = spacing * float(count - 1);
    const float room = available - gaps;
    // Below the preferred total, sizes shrink from preferred toward minimum; above it, the
    // spare room goes to flexible children in proportion.
    const float shrink = room >= prefSum || prefSum <= minSum
                             ? 1.0f
                             : std::clamp((room - minSum) / (prefSum - minSum), 0.0f, 1.0f);
    const float spare = std::max(0.0f, room - prefSum);
    float used = 0;
    ForEachChild([&](UiRect& child) {
        LayoutSizes s = ChildSizes(child, axis);
        float size = s.min + (s.preferred - s.min) * shrink;
        // Spare room of 60 with shares 1 and 2 adds 20 and 40.
        if (flexSum > 0) size += spare * s.flexible / flexSum;
        used += size;
    });
    // Alignment matters only when room is left over. Children that overflow begin at the padding
    // and run past the far end.
    float position = start + std::max(0.0f, room - used) * alignFraction;
    ForEachChild([&](UiRect& child) {
        LayoutSizes s = ChildSizes(child, axis);
        // Must match the sum above, since the starting position was worked out from it.
        float size = s.min + (s.preferred - s.min) * shrink;
        if (flexSum > 0) size += spare * s.flexible / flexSum;
        place(child, position, size);
        position += size + spacing;
    });
}

}  // namespace Platform
