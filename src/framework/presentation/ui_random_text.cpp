/*
 * Draws a message at set-up and again on each SetRandomText call. Draws do not look at the last
 * one, so a message may repeat.
 */
#include "framework/presentation/ui_random_text.h"

#include "platform/loop/random.h"

namespace Pellmont::UI {

void UIRandomText::SafeInitialize() {
    // The base finds the display that SetRandomText writes to.
    TextBehaviour::SafeInitialize();
    SetRandomText();
}

void UIRandomText::SetRandomText() {
    if (Interfaces::ITextComponent* d = Display()) d->SetText(GetRandomText());
}

std::string UIRandomText::GetRandomText() {
    if (Text.empty()) {
        LogWarning("No texts to choose from; showing none.");
        return {};
    }
    return Text[static_cast<size_t>(Platform::Random::Show().Range(0, static_cast<int>(Text.size())))];
}

}  // namespace Pellmont::UI
