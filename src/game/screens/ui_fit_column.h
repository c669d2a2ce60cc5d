// UIFitColumn: keeps a screen's column of parts, laid out from the top of the 540 × 960 canvas,
// inside a canvas of any shape. When the canvas is shorter or narrower than the column needs
// (a tablet's 3:4, a tall phone's narrow width), every part shrinks by the one factor and moves
// up towards the top, so their order, gaps and proportions stay as drawn.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

class UIFitColumn : public Platform::Component {
public:
    /// A part placed from the top centre of the canvas: its top edge and its centre's offset.
    struct Part {
        Platform::Ref<Platform::UiRect> rect;
        float top = 0;
        float x = 0;
    };
    std::vector<Part> parts;
    /// Where the column starts and ends, from the top of the canvas, and how wide it is.
    float top = 0;
    float bottom = 0;
    float width = 0;
    /// Room kept free under the column (the buttons anchored to the bottom) and at each side.
    float keepBelow = 0;
    float sideMargin = 0;

    /// The factor the column is drawn at now (1 when it fits as drawn).
    float Scale() const { return scale; }
    /// Places the parts for the canvas's size now.
    void Fit();
    /// Moves a part sideways to `x` as drawn, and places the column again; false when `rect` is
    /// none of its parts.
    bool MovePart(const Platform::UiRect& rect, float x);

protected:
    void OnAfterFrame() override;

private:
    glm::vec2 fittedFor{-1};
    float scale = 1;
};

}  // namespace Bagwright
