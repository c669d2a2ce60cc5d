/*
 * Mirrors a setting through two plain function pointers: one is read to place the toggle, the
 * other receives each change it announces.
 */
#include "game/screens/ui_setting_toggle.h"

#include "platform/ui/toggle.h"

namespace Bagwright {

void UISettingToggle::Bind(bool (*read)(), void (*write)(bool on)) {
    Read = read;
    Write = write;
    Show();
}

void UISettingToggle::Show() {
    // Skipped until Bind has supplied a reader, so initialising first does no harm.
    if (Platform::Toggle* toggle = GetComponent<Platform::Toggle>(); toggle && Read) toggle->SetOnSilently(Read());
}

void UISettingToggle::SafeInitialize() {
    Show();
    PMBehaviour::SafeInitialize();
}

void UISettingToggle::AddEventListeners() {
    if (Platform::Toggle* toggle = GetComponent<Platform::Toggle>())
        listening.push_back(toggle->Changed().Connect(*this, &UISettingToggle::Changed));
}

void UISettingToggle::Changed(bool on) {
    if (Write) Write(on);
}

}  // namespace Bagwright
