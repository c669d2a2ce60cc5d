/*
 * Refreshes the bag view in one pass: it shows or hides the quest counters, frames the laid cards
 * in the area left free, and then fills in the counters' words. The wording comes from UITurnCount
 * and UIQuestPoints.
 */
#include "game/screens/ui_view_bag_screen.h"

#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "game/screens/camera_framing.h"
#include "game/screens/ui_quest_points.h"
#include "game/screens/ui_turn_count.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

void UIViewBagScreen::UpdateUI() {
    BoardManager* boards = BoardManager::Instance();
    Data::Board* board = boards ? boards->Board() : nullptr;
    const auto* quest = board ? dynamic_cast<const Data::TurnCountQuest*>(board->Quest.get()) : nullptr;
    if (Platform::GameObject* o = QuestTurnCount.Get()) o->SetActive(quest != nullptr);
    if (Platform::GameObject* o = QuestPointCount.Get()) o->SetActive(quest != nullptr);
    Platform::GameObject* counters = quest ? QuestTurnCount.Get() : nullptr;
    // The counters, when shown, mark the top of the free area in place of the head panel.
    Platform::UiRect* above = counters ? counters->GetComponent<Platform::UiRect>() : panelAbove.Get();
    CameraFraming{}.FrameCards(FreeAreaBetween(above, panelBelow.Get(), framingGap));
    // Framing applies to every game, so it comes before this return. A quest found also proves
    // that boards is not null below.
    if (!quest) return;
    if (Platform::TextLabel* text = turnText.Get()) text->SetText(UITurnCount::Text(*quest));
    // The quest counts the first player's score, solo being the only way to play one.
    ScoreManager* scores = ScoreManager::Instance();
    Data::Player* first = boards->PlayerCount() > 0 ? boards->GetPlayer(0) : nullptr;
    const int points = scores && first ? scores->GetPlayerScore(*first).Total() : 0;
    if (Platform::TextLabel* text = pointText.Get())
        text->SetText(UIQuestPoints::Text(points, *quest));
}

}  // namespace Bagwright
