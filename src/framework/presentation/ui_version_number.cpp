/*
 * Puts the version into Format and writes it to the text component during set-up. UpdateVersion
 * can be called again after Format changes.
 */
#include "framework/presentation/ui_version_number.h"

#include "framework/presentation/i_text_component.h"
#include "framework/presentation/number_text.h"
#include "platform/log/log.h"
#include "platform/loop/application.h"

namespace Pellmont::UI {

void UIVersionNumber::SafeInitialize() {
    UpdateVersion();
    PMBehaviour::SafeInitialize();
}

void UIVersionNumber::UpdateVersion() {
    // Looked up on each call rather than stored, so a component added later is found too.
    auto* text = GetComponent<Interfaces::ITextComponent>();
    if (!text) {
        Platform::Log::Error("Could not find an attached Text Component! Did you forget to add one?", this);
        return;
    }
    std::string shown;
    FormatOneArg(shown, Format, Platform::Application::Version());
    text->SetText(shown);
}

}  // namespace Pellmont::UI
