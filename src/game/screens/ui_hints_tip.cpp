#include "game/screens/ui_hints_tip.h"

#include "game/flow/board_wizard.h"
#include "game/tableau/card.h"
#include "game/tableau/placement_hints.h"
#include "game/tableau/selection_manager.h"

namespace Bagwright {

void UIHintsTip::OnAfterFrame() {
    const SelectionManager* selection = SelectionManager::Instance();
    const Card* card = selection ? dynamic_cast<const Card*>(selection->Current()) : nullptr;
    if (shown) {
        if (card != shownFor.Get() || !card || card->IsLocked()) Show(false);
        return;
    }
    // The coach of the guided game says what to do; the tip waits for a game of the player's own.
    if (BoardWizard::Instance().Guided) return;
    const PlacementHints* marks = hints.Get();
    if (!card || !marks || marks->Spots().empty() || PlayerPrefHelper::GetValue(Seen)) return;
    shownFor = card;
    PlayerPrefHelper::SetValue(Seen, true);
    Show(true);
}

void UIHintsTip::Show(bool on) {
    shown = on;
    if (!on) shownFor.Reset();
    if (Platform::GameObject* o = tip.Get(); o && o->ActiveSelf() != on) o->SetActive(on);
}

}  // namespace Bagwright
