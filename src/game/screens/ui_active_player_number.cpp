/*
 * Writes the active player's number into the label that SafeInitialize looks up on the same
 * object.
 */
#include "game/screens/ui_active_player_number.h"

#include <string>

#include "game/flow/turn_manager.h"

namespace Bagwright {

void UIActivePlayerNumber::SafeInitialize() {
    text = GetComponent<Platform::TextLabel>();
    PMBehaviour::SafeInitialize();
}

void UIActivePlayerNumber::UpdateUI() {
    const TurnManager* turns = TurnManager::Instance();
    Platform::TextLabel* label = text.Get();
    // A negative index leaves the previous text standing.
    if (!label || !turns || turns->ActivePlayerIndex() < 0) return;
    // Indices start at 0, so index 0 reads "Player 1".
    label->SetText("Player " + std::to_string(turns->ActivePlayerIndex() + 1));
}

}  // namespace Bagwright
