/*
 * Presents the current story and turns the player's clicks into a requirement, a loot card and the
 * next game state. UpdateUI rebuilds everything from BoardManager and leaves the loot shut unless
 * the story asks nothing. Choosing a met option goes through SelectRequirement, which hands the
 * requirement to CardPlacement and opens the loot; SelectLoot then takes a card and requests
 * placement, while Pass requests the next story. Listeners on the option and loot buttons are
 * renewed at each refresh, so old ones are removed first.
 */
#include "game/screens/ui_story_screen.h"

#include "game/data/player.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/display_copy.h"
#include "game/tableau/active_player.h"
#include "game/tableau/card_placement.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

// With no active player nothing counts as met, so the option buttons stay unusable.
bool MetByActivePlayer(const Data::ItemRequirement& requirement) {
    const Data::Player* player = ActivePlayer();
    return player && requirement.IsSatisfiedBy(*player);
}

void SetShown(Platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// For a component reference it is the owning game object that is switched, so anything else on
// that object goes with it.
template <class T>
void SetShown(const Platform::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->GetGameObject().SetActive(shown);
}

const Data::Card* TopOf(const BoardManager::LootPile* pile) {
    return pile && !pile->empty() ? pile->top().Get() : nullptr;
}

// Index 0 reads the left pile and any other index the right; a missing manager, missing pile or
// empty pile all give null.
const Data::Card* PileTop(int index) {
    BoardManager* boards = BoardManager::Instance();
    if (!boards) return nullptr;
    return TopOf(index == 0 ? boards->GetCurrentLeftLoot() : boards->GetCurrentRightLoot());
}

/// The options a story offers: its first two requirements.
std::vector<const Data::ItemRequirement*> OptionsOf(const Data::Story* story) {
    std::vector<const Data::ItemRequirement*> options;
    if (!story) return options;
    for (const Data::ItemRequirement& r : story->Requirements()) {
        if (options.size() == 2) break;
        // The pointers refer to the story's own requirements, so the list is built afresh for each
        // use and not kept.
        options.push_back(&r);
    }
    return options;
}

const Data::Story* CurrentStory() {
    BoardManager* boards = BoardManager::Instance();
    return boards ? boards->GetCurrentStory() : nullptr;
}

void RequestState(GameState state) {
    if (GameManager* game = GameManager::Instance()) game->SetState(state);
}

}  // namespace

// Only Pass is wired here, once; option and loot buttons get their listeners during UpdateUI.
void UIStoryScreen::SafeInitialize() {
    if (Platform::Button* pass = passButton.Get()) pass->Clicked().Add(*this, &UIStoryScreen::Pass_Clicked);
    PMBehaviour::SafeInitialize();
}

void UIStoryScreen::OnDestroy() {
    if (Platform::Button* pass = passButton.Get()) pass->Clicked().Remove(*this, &UIStoryScreen::Pass_Clicked);
    // The second bound covers a screen destroyed before its first refresh, when no loot listener
    // ids exist yet.
    for (size_t i = 0; i < lootButtons.size() && i < lootEventHandlers.size(); ++i) {
        if (Platform::Button* button = lootButtons[i].Get()) button->Clicked().Remove(lootEventHandlers[i]);
    }
    PMBehaviour::OnDestroy();
}

void UIStoryScreen::UpdateUI() {
    const Data::Story* story = CurrentStory();
    // Pass stays open when there is no story, so the player is not held on an empty screen.
    if (Platform::Button* pass = passButton.Get()) pass->SetInteractable(!story || story->IsSkippable());

    const std::vector<const Data::ItemRequirement*> options = OptionsOf(story);
    SetShown(optionButton1Selected, false);
    SetShown(optionButton2Selected, false);
    ShowOption(0, options);
    ShowOption(1, options);

    RefreshLoot();
    // A story that asks nothing opens the loot at once; there is no requirement to hold to.
    const bool free = story && options.empty();
    // This has to follow RefreshLoot, which disables each loot button it rebuilds.
    SetLootInteractable(free);
    if (Platform::TextLabel* text = hint.Get()) text->SetText(!story ? "" : free ? FreeHint : MeetHint);

    if (Platform::TextLabel* text = StoryType.Get()) text->SetText(story ? StoryTypeName(story->Type()) : "");
    if (Platform::TextLabel* text = StoryFlavorText.Get()) text->SetText(story ? story->Description() : "");
    // Without a story the previous background is left in place.
    if (Platform::Image* image = storyBackground.Get(); image && story)
        image->SetSprite(Platform::Sprite::FromTexture(backgrounds.For(story->Type(), story->Set())));
}

// Fills one option's widgets, index 0 being the first set and 1 the second. An index past the end
// of the list hides the whole parent: a story with one requirement has size 1, so index 1 shows
// nothing.
void UIStoryScreen::ShowOption(int index, const std::vector<const Data::ItemRequirement*>& requirements) {
    const bool first = index == 0;
    Platform::GameObject* parent = (first ? button1Parent : button2Parent).Get();
    const Data::ItemRequirement* requirement =
        static_cast<size_t>(index) < requirements.size() ? requirements[static_cast<size_t>(index)] : nullptr;
    SetShown(parent, requirement != nullptr);
    if (!requirement) return;
    const bool met = MetByActivePlayer(*requirement);
    auto handler = first ? &UIStoryScreen::Option1_Clicked : &UIStoryScreen::Option2_Clicked;
    for (const Platform::Ref<Platform::Button>& ref : first ? optionButton1 : optionButton2) {
        Platform::Button* button = ref.Get();
        if (!button) continue;
        // Removing before adding keeps a single registration however often the screen refreshes;
        // otherwise one click would select the option several times.
        button->Clicked().Remove(*this, handler);
        button->GetGameObject().SetActive(true);
        button->SetInteractable(met);
        button->Clicked().Add(*this, handler);
    }
    if (Platform::TextLabel* text = (first ? optionButton1Text : optionButton2Text).Get())
        text->SetText(RequirementLabel(*requirement));
    if (Platform::TextLabel* status = (first ? optionButton1Status : optionButton2Status).Get()) {
        status->SetText(met ? MetText : UnmetText);
        status->SetColor(met ? metColor : unmetColor);
    }
    if (Platform::Image* sprite = (first ? optionButton1Sprite : optionButton2Sprite).Get())
        sprite->SetSprite(Platform::Sprite::FromTexture(icons.For(*requirement)));
}

void UIStoryScreen::ClearLoot() {
    for (const Platform::Ref<Platform::Button>& ref : lootButtons) {
        if (Platform::Button* button = ref.Get()) ClearDisplayCopies(button->GetGameObject());
    }
    uiCards.clear();
}

void UIStoryScreen::RefreshLoot() {
    ClearLoot();
    // Resizing keeps the ids from the last refresh, which the loop needs to detach the old
    // listeners.
    lootEventHandlers.resize(lootButtons.size());
    for (size_t i = 0; i < lootButtons.size(); ++i) {
        Platform::Button* button = lootButtons[i].Get();
        if (!button) continue;
        if (lootEventHandlers[i]) button->Clicked().Remove(lootEventHandlers[i]);
        // The lambda captures this copy by value, so each button keeps its own pile number after
        // the loop moves on.
        const int pile = static_cast<int>(i);
        lootEventHandlers[i] = button->Clicked().Add([this, pile] { SelectLoot(pile); });
        // Every loot button starts shut; SetLootInteractable alone opens it.
        button->SetInteractable(false);
        // The old copy is going: the tints go back to the button's own slot until a new one is in.
        ResetTargetGraphic(*button, i < lootSlots.size() ? lootSlots[i].Get() : nullptr);
        if (const Data::Card* top = PileTop(pile)) {
            if (Platform::UiRect* copy = PlaceDisplayCopy(*top, button->GetGameObject(), lootScale, button))
                uiCards.emplace_back(copy);
        }
    }
}

void UIStoryScreen::SetLootInteractable(bool value) {
    for (size_t i = 0; i < lootButtons.size(); ++i) {
        // An empty pile has nothing to take, whatever was chosen.
        if (Platform::Button* button = lootButtons[i].Get())
            button->SetInteractable(value && PileTop(static_cast<int>(i)) != nullptr);
    }
}

void UIStoryScreen::SelectRequirement(int req) {
    SetShown(optionButton1Selected, req == 0);
    SetShown(optionButton2Selected, req == 1);
    const std::vector<const Data::ItemRequirement*> options = OptionsOf(CurrentStory());
    const Data::Story* story = CurrentStory();
    const int count = story ? static_cast<int>(story->Requirements().size()) : 0;
    // Both limits matter: with three requirements, index 2 is below count but OptionsOf holds only
    // two, so it is refused before the list is indexed.
    if (req < 0 || req >= count || static_cast<size_t>(req) >= options.size()) {
        LogErrorFormat("Invalid requirement index: {0}", {req});
        return;
    }
    const Data::ItemRequirement& requirement = *options[static_cast<size_t>(req)];
    // The method is public and can be called without going through a disabled button, so the
    // requirement is tested again.
    if (!MetByActivePlayer(requirement)) {
        LogError("Player inventory doesn't satisfy the selected requirement!");
        return;
    }
    // The requirement is handed over before the loot opens, so it is already in force when a card
    // is taken.
    if (CardPlacement* placement = CardPlacement::Instance()) placement->SetActiveRequirement(requirement);
    SetLootInteractable(true);
    if (Platform::TextLabel* text = hint.Get()) text->SetText(TakeHint);
}

void UIStoryScreen::SelectLoot(int card) {
    // The copies go before the pile changes; if the take fails, UpdateUI below builds them again.
    ClearLoot();
    BoardManager* boards = BoardManager::Instance();
    if (!boards || !boards->TakeLoot(card)) {
        // Nothing was taken: the screen shows the piles as they are.
        UpdateUI();
        return;
    }
    RequestState(GameState::CardPlacement);
}

void UIStoryScreen::Pass_Clicked() {
    ClearLoot();
    RequestState(GameState::DrawNextStory);
}

}  // namespace Bagwright
