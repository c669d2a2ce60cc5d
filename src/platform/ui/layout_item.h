// Layout hints on one element: sizes a layout group should use instead of what the element's
// own graphics ask for, or that it should leave the element alone.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

class LayoutItem final : public Component {
public:
    /// An ignored element keeps its own rectangle and takes no place in its parent's layout.
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ignoreLayout = value; }

    /// Negative values mean "not set": the element's own size counts then.
    float MinWidth() const { return minSize[0]; }
    float MinHeight() const { return minSize[1]; }
    float PreferredWidth() const { return preferredSize[0]; }
    float PreferredHeight() const { return preferredSize[1]; }
    float FlexibleWidth() const { return flexibleSize[0]; }
    float FlexibleHeight() const { return flexibleSize[1]; }
    void SetMinSize(float width, float height) {
        minSize[0] = width;
        minSize[1] = height;
    }
    void SetPreferredSize(float width, float height) {
        preferredSize[0] = width;
        preferredSize[1] = height;
    }
    void SetFlexibleSize(float width, float height) {
        flexibleSize[0] = width;
        flexibleSize[1] = height;
    }

    /// Replaces what is set here.
    void Override(RectAxis axis, LayoutSizes& sizes) const;

private:
    bool ignoreLayout = false;
    float minSize[2] = {-1, -1};
    float preferredSize[2] = {-1, -1};
    float flexibleSize[2] = {-1, -1};
};

}  // namespace Platform
