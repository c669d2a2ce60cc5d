/*
 * Writes the active player's total into the text label on its own object. Each CardPlacedEvent
 * leads back to UpdateUI, so showing the screen and laying a card share one path.
 */
#include "game/screens/ui_score_total.h"

#include "framework/core/event_dispatcher.h"
#include "framework/core/format.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card_placed_event.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

void UIScoreTotal::AddEventListeners() {
    Hold(Pellmont::Events::EventDispatcher::Subscribe(
        Pellmont::Events::EventDelegate<CardPlacedEvent>::Of<&UIScoreTotal::OnCardPlaced>(this)));
}

void UIScoreTotal::OnCardPlaced(const CardPlacedEvent&) { UpdateUI(); }

void UIScoreTotal::UpdateUI() {
    Platform::TextLabel* label = GetComponent<Platform::TextLabel>();
    TurnManager* turns = TurnManager::Instance();
    ScoreManager* scores = ScoreManager::Instance();
    Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    // With no label, active player or score manager, the earlier text simply stays.
    if (!label || !player || !scores) return;
    const int total = scores->GetPlayerScore(*player).Total();
    // A format of "Total: {0}" and a total of 12 give "Total: 12".
    label->SetText(format.empty() ? std::to_string(total) : Pellmont::Format(format, {total}));
}

}  // namespace Bagwright
