/*
 * Links the toggle on this object to the placement hints preference in both directions.
 */
#include "game/screens/ui_hints_toggle.h"

#include "game/tableau/placement_hints.h"
#include "platform/ui/toggle.h"

namespace Bagwright {

void UIHintsToggle::SafeInitialize() {
    // Set silently, so that showing the stored value doesn't count as a change by the player and
    // get written back.
    if (Platform::Toggle* toggle = GetComponent<Platform::Toggle>()) toggle->SetOnSilently(PlacementHints::Wanted());
    PMBehaviour::SafeInitialize();
}

void UIHintsToggle::AddEventListeners() {
    if (Platform::Toggle* toggle = GetComponent<Platform::Toggle>()) listening.push_back(toggle->Changed().Connect(*this, &UIHintsToggle::Changed));
}

void UIHintsToggle::Changed(bool on) { PlacementHints::SetWanted(on); }

}  // namespace Bagwright
