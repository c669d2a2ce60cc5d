/*
 * Steps a label's font size down from the largest until its preferred size fits the rectangle. The
 * check after each frame compares only the text, so a resized rectangle needs a direct call to
 * Fit.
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
    auto overflows = [&] {
        const glm::vec2 needed = label->PreferredSize();
        return singleLine ? needed.x > box.x : needed.y > box.y;
    };
    float size = largest;
    label->SetFontSize(size);
    // With 22 and 16 the sizes run 22, 21 and so on to 16, which is kept without being measured.
    while (size > smallest && overflows()) {
        size -= 1;
        label->SetFontSize(size);
    }
    fitted = label->Text();
    done = true;
}

void UIFitText::OnAfterFrame() {
    const Platform::TextLabel* label = GetComponent<Platform::TextLabel>();
    if (label && (!done || label->Text() != fitted)) Fit();
}

}  // namespace Bagwright
