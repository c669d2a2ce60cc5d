// Layout groups: lay the children out in a row (horizontal) or a column (vertical), with
// padding, spacing and an alignment, optionally sizing the children from what they ask for
// and sharing spare room among them.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/alignment.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

using ChildAlignment = Alignment;

class LinearLayout : public Component {
public:
    /// Marked, so the layout pass tells a layout without a cast.
    using MarkedKind = LinearLayout;
    explicit LinearLayout(RectAxis direction) : direction(direction) { MarkKind(ComponentTypeKey<LinearLayout>()); }

    RectAxis Direction() const { return direction; }
    const Padding& GetPadding() const { return padding; }
    void SetPadding(Padding value) { padding = value; }
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    ChildAlignment Alignment() const { return alignment; }
    void SetAlignment(ChildAlignment value) { alignment = value; }
    /// When on, the group sets the children's width (height) from their layout sizes; when
    /// off, each child keeps its own.
    bool ControlChildWidth() const { return controlSize[0]; }
    bool ControlChildHeight() const { return controlSize[1]; }
    void SetControlChildSize(bool width, bool height) {
        controlSize[0] = width;
        controlSize[1] = height;
    }
    /// When on, every child counts as flexible along that axis, so spare room is shared.
    bool ForceExpandWidth() const { return forceExpand[0]; }
    bool ForceExpandHeight() const { return forceExpand[1]; }
    void SetForceExpand(bool width, bool height) {
        forceExpand[0] = width;
        forceExpand[1] = height;
    }
    /// Lays the children out last to first.
    bool Reverse() const { return reverse; }
    void SetReverse(bool value) { reverse = value; }

    /// The group's own sizes along `axis`, from its children's measured sizes.
    LayoutSizes Measure(RectAxis axis) const;
    /// Places and sizes the children along `axis` inside `self`.
    void Arrange(UiRect& self, RectAxis axis) const;

private:
    template <class Visit>
    void ForEachChild(Visit visit) const;
    LayoutSizes ChildSizes(UiRect& child, RectAxis axis) const;

    RectAxis direction;
    Padding padding;
    float spacing = 0;
    ChildAlignment alignment = ChildAlignment::UpperLeft;
    bool controlSize[2] = {true, true};
    bool forceExpand[2] = {false, false};
    bool reverse = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(RectAxis::Horizontal) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(RectAxis::Vertical) {}
};

}  // namespace Platform
