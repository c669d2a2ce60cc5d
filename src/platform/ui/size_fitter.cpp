/*
 * Resizes one axis of a rectangle to its measured minimum or preferred size, unless that axis is
 * Unconstrained.
 */
#include "platform/ui/size_fitter.h"

namespace Platform {

void SizeFitter::Fit(UiRect& rect, RectAxis axis) const {
    FitMode mode = fit[static_cast<int>(axis)];
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes& s = rect.MeasuredSizes(axis);
    rect.SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

}  // namespace Platform
