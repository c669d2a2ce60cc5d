// UITableauScreen: around the table while a card is placed: the story requirement as a short
// instruction, the end-turn button (usable once the card is locked) and, in a turn-count
// quest, the quest counters.
#pragma once

#include <string>

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/scene/signal.h"

namespace Bagwright {

namespace Data {
class ItemRequirement;
}

class UITableauScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    Platform::Ref<Platform::Button> endTurnButton;
    /// Authored, may be none: offered while a loot card taken this turn is out, beside End Turn.
    Platform::Ref<Platform::Button> putBackButton;
    /// End Turn's width alone and beside Put back; Put back's width.
    float endTurnWidth = 400;
    float endTurnWidthBeside = 300;
    float putBackWidth = 180;
    float buttonGap = 12;
    /// Room kept between the pair and the bar's sides.
    float rowMargin = 24;
    Platform::Ref<Platform::TextLabel> endTurnButtonText;
    Platform::Ref<Platform::TextLabel> itemRequirement;
    Platform::Ref<Platform::GameObject> QuestTurnCount;
    /// Authored, may be none: the bar that holds the quest counters, and its heights without
    /// and with them.
    Platform::Ref<Platform::UiRect> topBar;
    float topBarHeight = 0;
    float topBarHeightWithQuest = 0;
    Platform::Ref<Platform::GameObject> QuestPointCount;

    void UpdateUI() override;

    /// The instruction for `requirement` in a player's words: empty for none, a Have requirement
    /// or a Use of none.
    static std::string RequirementText(const Data::ItemRequirement* requirement);

protected:
    void AddEventListeners() override;
    void OnFrame() override;

private:
    // Each subscription leaves with this component.
    std::vector<Platform::Connection> listening;
    void EndTurn();
    void PutBack();
    void OfferPutBack(bool on);

    int putBackOffered = -1;
};

}  // namespace Bagwright
