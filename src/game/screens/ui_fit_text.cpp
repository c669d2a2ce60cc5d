/*
 * Searches downwards for a font size whose measured text stays within the label's box, and
 * remembers the text and box it was done for, so the search is repeated only when one of them
 * differs.
 */
#include "game/screens/ui_fit_text.h"

#include "platform/scene/game_object.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

void UIFitText::Fit() {
    Platform::TextLabel* label = GetComponent<Platform::TextLabel>();
    Platform::UiRect* rect = label ? label->Rect() : nullptr;
    if (!rect) return;
    label->SetWrap(!singleLine);
    const glm::vec2 box = rect->Size();
    // Measured afresh at the current font size on each call, so the size must be set before
    // asking.
    auto overflows = [&] {
        const glm::vec2 needed = label->PreferredSize();
        return singleLine ? needed.x > box.x : needed.y > box.y;
    };
    float size = largest;
    label->SetFontSize(size);
    // From 22 down to 16 this tries whole steps; 16 is kept even if the text still overflows
    // there.
    while (size > smallest && overflows()) {
        size -= 1;
        label->SetFontSize(size);
    }
    fitted = label->Text();
    fittedBox = box;
    done = true;
}

void UIFitText::OnAfterFrame() {
    const Platform::TextLabel* label = GetComponent<Platform::TextLabel>();
    const Platform::UiRect* rect = label ? label->Rect() : nullptr;
    // A box that stretches with its screen is sized only once the screen is laid out.
    if (rect && (!done || label->Text() != fitted || rect->Size() != fittedBox)) Fit();
}

}  // namespace Bagwright
