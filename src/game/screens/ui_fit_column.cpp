/*
 * Turns the column's measures into rectangle placements with one shared scale factor. The canvas
 * size of the last fit is kept and compared after a frame, so a change of canvas shape leads to a
 * new fit.
 */
#include "game/screens/ui_fit_column.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/ui/ui_factory.h"

namespace Bagwright {

void UIFitColumn::Fit() {
    const Platform::UiRect* canvas = GetComponent<Platform::UiRect>();
    if (!canvas) return;
    const glm::vec2 room = canvas->Size();
    fittedFor = room;
    const float tall = bottom - top;
    scale = 1;
    // With top 100, bottom 800, 120 kept below and a canvas 720 high, the factor is (720 - 120 -
    // 100) / 700, about 0.71. Starting from 1 means a roomy canvas never enlarges the parts.
    if (tall > 0) scale = std::min(scale, (room.y - keepBelow - top) / tall);
    if (width > 0) scale = std::min(scale, (room.x - 2 * sideMargin) / width);
    scale = std::max(scale, 0.1f);
    for (const Part& part : parts) {
        Platform::UiRect* rect = part.rect.Get();
        if (!rect) continue;
        // The size goes back unchanged and only the local scale shrinks the part, so repeated fits
        // don't compound.
        const glm::vec2 size = rect->SizeDelta();
        Platform::Ui::Place(*rect, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {part.x * scale, -(top + (part.top - top) * scale)},
                            size);
        rect->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

bool UIFitColumn::MovePart(const Platform::UiRect& rect, float x) {
    for (Part& part : parts) {
        if (part.rect.Get() != &rect) continue;
        part.x = x;
        Fit();
        return true;
    }
    return false;
}

void UIFitColumn::OnAfterFrame() {
    const Platform::UiRect* canvas = GetComponent<Platform::UiRect>();
    if (canvas && canvas->Size() != fittedFor) Fit();
}

}  // namespace Bagwright
