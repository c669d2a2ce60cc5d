// Sizes its own rectangle to what its content asks for (its layout group or graphics), per
// axis: the minimum or the preferred size, or leaves the axis alone.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class SizeFitter final : public Component {
public:
    SizeFitter() = default;
    SizeFitter(FitMode horizontal, FitMode vertical) : fit{horizontal, vertical} {}

    FitMode HorizontalFit() const { return fit[0]; }
    FitMode VerticalFit() const { return fit[1]; }
    void SetHorizontalFit(FitMode value) { fit[0] = value; }
    void SetVerticalFit(FitMode value) { fit[1] = value; }

    /// Called by the layout pass once the rectangle's sizes along `axis` are measured.
    void Fit(UiRect& rect, RectAxis axis) const;

private:
    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Platform
