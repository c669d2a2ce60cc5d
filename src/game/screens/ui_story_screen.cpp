/*
 * Presents the current story: its options, the loot cards and the way to pass. UpdateUI first has
 * FindRoom fill the met and room tables, which the option panels, the hint, the no-room marks and
 * the Pass picture then read. Rows 0 and 1 of those tables belong to the two options, row 2 to a
 * story that asks nothing. Loot buttons stay closed until SelectRequirement has an option
 * accepted, or open at once for a story without requirements. Choices go out through Actions, and
 * a refused take redraws the screen.
 */
#include "game/screens/ui_story_screen.h"

#include <algorithm>

#include "game/data/player.h"
#include "game/data/requirement_words.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_actions.h"
#include "game/screens/display_copy.h"
#include "game/screens/ui_fit_text.h"
#include "game/tableau/active_player.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/placement_spots.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

void SetShown(Platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const Platform::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->GetGameObject().SetActive(shown);
}

const Data::Card* TopOf(const BoardManager::LootPile* pile) {
    return pile && !pile->empty() ? pile->top().Get() : nullptr;
}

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
        // A story with three requirements yields pointers to the first two; the third is never
        // offered. The list holds plain pointers and owns nothing.
        if (options.size() == 2) break;
        options.push_back(&r);
    }
    return options;
}

const Data::Story* CurrentStory() {
    BoardManager* boards = BoardManager::Instance();
    return boards ? boards->GetCurrentStory() : nullptr;
}

}  // namespace

void UIStoryScreen::SafeInitialize() {
    // Pass is wired once here, whereas the option and loot buttons are wired again during
    // UpdateUI.
    if (Platform::Button* pass = passButton.Get()) passListener = pass->Clicked().Connect(*this, &UIStoryScreen::Pass_Clicked);
    PMBehaviour::SafeInitialize();
}

void UIStoryScreen::UpdateUI() {
    const Data::Story* story = CurrentStory();
    // Pass is also usable when there is no story at all.
    if (Platform::Button* pass = passButton.Get()) pass->SetInteractable(!story || story->IsSkippable());

    const std::vector<const Data::ItemRequirement*> options = OptionsOf(story);
    // This comes before ShowOption, Takeable and ShowNoRoom, which would otherwise read the tables
    // of the previous update.
    FindRoom(options);
    SetShown(optionButton1Selected, false);
    SetShown(optionButton2Selected, false);
    ShowOption(0, options);
    ShowOption(1, options);

    RefreshLoot();
    // A story that asks nothing opens the loot at once; there is no requirement to hold to.
    const bool free = story && options.empty();
    CloseLoot();
    std::string say = MeetHint;
    if (free) {
        OpenLoot();
        // The hints go from the broadest obstacle to the narrowest: no option met, then no room
        // for either card under a met option. If neither applies, MeetHint stays.
        say = Takeable(2) ? FreeHint : NothingFitsHint;
    } else if (story && !met[0] && !met[1]) {
        say = NoOptionMetHint;
    } else if (story && !Takeable(0) && !Takeable(1)) {
        say = NothingFitsHint;
    }
    // Here -1 means that no option is chosen yet, and 2 is the row of a story that asks nothing.
    ShowNoRoom(free ? 2 : -1);
    // With nothing to take, Pass is the way on, and looks it.
    SetPassForced(story && (free ? !Takeable(2) : !Takeable(0) && !Takeable(1)));
    if (Platform::TextLabel* text = hint.Get()) text->SetText(story ? say : "");

    if (Platform::TextLabel* text = StoryType.Get()) text->SetText(story ? StoryTypeName(story->Type()) : "");
    if (Platform::TextLabel* text = StoryFlavorText.Get()) text->SetText(story ? story->Description() : "");
    if (Platform::Image* image = storyBackground.Get(); image && story)
        image->SetSprite(Platform::Sprite::FromTexture(backgrounds.For(story->Type(), story->Set())));
}

void UIStoryScreen::FindRoom(const std::vector<const Data::ItemRequirement*>& options) {
    // Both tables are emptied before the player is looked up, so without a player nothing counts
    // as met or takeable.
    met = {};
    room = {};
    const Data::Player* player = ActivePlayer();
    CardPlacement* rules = CardPlacement::Instance();
    if (!player) return;
    const Data::ItemRequirement* asked[3] = {options.size() > 0 ? options[0] : nullptr,
                                             options.size() > 1 ? options[1] : nullptr, nullptr};
    met[0] = asked[0] && asked[0]->IsSatisfiedBy(*player);
    met[1] = asked[1] && asked[1]->IsSatisfiedBy(*player);
    // Row 2 is met when there are no options, which includes having no story; UpdateUI therefore
    // tests the story as well.
    met[2] = options.empty();
    for (size_t o = 0; o < 3; ++o) {
        // Only where the player could take a card does its room matter.
        if (!met[o]) continue;
        for (int pile = 0; pile < 2; ++pile) {
            const Data::Card* top = PileTop(pile);
            // An empty pile never has room. Without placement rules every top card counts as
            // fitting. For row 2 the requirement passed on is null, so the pose is tested without
            // one.
            room[o][static_cast<size_t>(pile)] = top && (!rules || HasLegalPose(*rules, *top, asked[o], *player));
        }
    }
}

bool UIStoryScreen::PileHasRoom(int option, int pile) const {
    // A negative option, or one above 2, reads row 2: both -1 and 5 end there. A pile other than 0
    // or 1 gives false.
    const size_t o = option < 0 ? 2 : static_cast<size_t>(std::min(option, 2));
    return pile >= 0 && pile < 2 && room[o][static_cast<size_t>(pile)];
}

bool UIStoryScreen::Takeable(int option) const {
    // Unlike in PileHasRoom, a negative option is not mapped to row 2: it wraps to a huge index
    // and fails the size check.
    const size_t o = static_cast<size_t>(option);
    return o < met.size() && met[o] && (room[o][0] || room[o][1]);
}

// Marks the piles whose top card cannot be placed, either for the given option or, when it is
// negative, across the options the player meets. An empty pile is never marked.
void UIStoryScreen::ShowNoRoom(int option) {
    for (size_t i = 0; i < lootNoRoom.size() && i < 2; ++i) {
        const int pile = static_cast<int>(i);
        bool shown = false;
        if (PileTop(pile)) {
            if (option >= 0) {
                shown = !PileHasRoom(option, pile);
            } else {
                // Before an option is chosen: no option the player meets makes room for it.
                bool anyMet = false, anyRoom = false;
                for (int o = 0; o < 2; ++o) {
                    if (!met[static_cast<size_t>(o)]) continue;
                    anyMet = true;
                    anyRoom = anyRoom || PileHasRoom(o, pile);
                }
                // With only option 0 met and room for the left card alone, the right pile is
                // marked. When no option is met nothing is marked, because room is not what stops
                // the player.
                shown = anyMet && !anyRoom;
            }
        }
        SetShown(lootNoRoom[i].Get(), shown);
    }
}

void UIStoryScreen::SetPassForced(bool forced) {
    Platform::Image* image = passBackground.Get();
    const std::string& picture = forced ? passForcedPicture : passPicture;
    // An empty picture name leaves the present sprite in place.
    if (image && !picture.empty()) image->SetSprite(Platform::Sprite::FromTexture(picture));
}

// Fills one option's panel, or hides it when the story has no such requirement. It relies on
// FindRoom having run for the same options.
void UIStoryScreen::ShowOption(int index, const std::vector<const Data::ItemRequirement*>& requirements) {
    const bool first = index == 0;
    Platform::GameObject* parent = (first ? button1Parent : button2Parent).Get();
    const Data::ItemRequirement* requirement =
        static_cast<size_t>(index) < requirements.size() ? requirements[static_cast<size_t>(index)] : nullptr;
    SetShown(parent, requirement != nullptr);
    if (!requirement) return;
    // A story with one option shows it in the middle.
    if (Platform::UiRect* rect = parent ? parent->GetComponent<Platform::UiRect>() : nullptr; rect && first) {
        const float x = requirements.size() == 1 ? 0.0f : option1X;
        UIFitColumn* column = layout.Get();
        // The column gets the first chance to move the panel; if there is none or it declines,
        // only x is set directly and y is kept.
        if (!column || !column->MovePart(*rect, x)) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
    const bool isMet = met[static_cast<size_t>(index)];
    const bool takeable = Takeable(index);
    auto handler = first ? &UIStoryScreen::Option1_Clicked : &UIStoryScreen::Option2_Clicked;
    std::vector<Platform::Connection>& listeners = optionListeners[first ? 0 : 1];
    // Dropping the old connections before adding new ones keeps one press from calling the handler
    // once per past update.
    listeners.clear();
    for (const Platform::Ref<Platform::Button>& ref : first ? optionButton1 : optionButton2) {
        Platform::Button* button = ref.Get();
        if (!button) continue;
        button->GetGameObject().SetActive(true);
        // A met option stays open even when neither card has room: the piles say so, and a card
        // taken anyway can be put back from the table.
        button->SetInteractable(isMet);
        listeners.push_back(button->Clicked().Connect(*this, handler));
    }
    if (Platform::TextLabel* text = (first ? optionButton1Text : optionButton2Text).Get())
        text->SetText(RequirementLabel(*requirement));
    if (Platform::TextLabel* words = (first ? optionButton1Words : optionButton2Words).Get()) {
        // A positive amount is worded as a count of items, while zero or less uses the general
        // wording of the requirement.
        words->SetText(requirement->Amount() > 0 ? Data::CountedItemsWords(*requirement, requirement->Amount())
                                                 : Data::RequirementWords(*requirement));
        // Fitting follows the text change because it has to measure the new words.
        if (UIFitText* fit = words->GetGameObject().GetComponent<UIFitText>()) fit->Fit();
    }
    if (Platform::TextLabel* status = (first ? optionButton1Status : optionButton2Status).Get()) {
        status->SetText(!isMet ? UnmetText : takeable ? MetText : MetNoRoomText);
        // The colour follows takeable rather than met, so a met option without room says so in the
        // unmet colour.
        status->SetColor(takeable ? metColor : unmetColor);
    }
    // One icon for every type the option includes, in its order.
    const auto& types = requirement->Including();
    const std::vector<Platform::Ref<Platform::Image>>& more = first ? optionButton1MoreIcons : optionButton2MoreIcons;
    if (Platform::Image* sprite = (first ? optionButton1Sprite : optionButton2Sprite).Get())
        sprite->SetSprite(Platform::Sprite::FromTexture(RequirementIcon(*requirement)));
    for (size_t i = 0; i < more.size(); ++i) {
        Platform::Image* icon = more[i].Get();
        if (!icon) continue;
        // The main sprite stands for the first type, so extra icon i shows type i + 1: three types
        // use extras 0 and 1, and later ones are hidden.
        const bool used = i + 1 < types.size();
        icon->GetGameObject().SetActive(used);
        if (used) icon->SetSprite(Platform::Sprite::FromTexture(ItemTypeIcon(types[i + 1])));
    }
    // At least one icon is laid out even for an empty type list, since the main sprite is still
    // shown; the upper limit is the number of icons there are.
    LayOutIcons(index, std::clamp<size_t>(types.size(), 1, more.size() + 1));
}

// Places the icons from left to right and starts the label where they end. With two icons the size
// is 40, so they stand at x 12 and 56, and the label starts at 104.
void UIStoryScreen::LayOutIcons(int index, size_t count) {
    const bool first = index == 0;
    // The icons stand in a row at the top left, smaller the more there are; the label takes the
    // rest of the row.
    const float size = count <= 1 ? 48.0f : count == 2 ? 40.0f : 32.0f;
    constexpr float inset = 12, gap = 4, rowTop = 8, rowHeight = 44;
    std::vector<Platform::Image*> row;
    row.push_back((first ? optionButton1Sprite : optionButton2Sprite).Get());
    for (const auto& ref : first ? optionButton1MoreIcons : optionButton2MoreIcons) row.push_back(ref.Get());
    float x = inset;
    for (size_t i = 0; i < row.size() && i < count; ++i) {
        // A missing icon takes no space, so the ones after it close up.
        if (!row[i]) continue;
        Platform::Ui::Place(*row[i]->Rect(), {0, 1}, {0, 1}, {0, 0.5f}, {x, -(rowTop + rowHeight / 2)}, {size, size});
        x += size + gap;
    }
    if (Platform::TextLabel* text = (first ? optionButton1Text : optionButton2Text).Get()) {
        const float left = x + gap;
        // The label's anchors span the parent's width, so its size is relative to it: with left at
        // 104 the width is the parent's less 116, which leaves the inset of 12 on the right.
        Platform::Ui::Place(*text->Rect(), {0, 1}, {1, 1}, {0, 0.5f}, {left, -(rowTop + rowHeight / 2)},
                            {-left - inset, rowHeight});
        if (UIFitText* fit = text->GetGameObject().GetComponent<UIFitText>()) fit->Fit();
    }
}

void UIStoryScreen::ClearLoot() {
    for (const Platform::Ref<Platform::Button>& ref : lootButtons) {
        if (Platform::Button* button = ref.Get()) ClearDisplayCopies(button->GetGameObject());
    }
    // The references go together with the copies they point to.
    uiCards.clear();
}

void UIStoryScreen::RefreshLoot() {
    ClearLoot();
    lootEventHandlers.resize(lootButtons.size());
    for (size_t i = 0; i < lootButtons.size(); ++i) {
        Platform::Button* button = lootButtons[i].Get();
        if (!button) continue;
        const int pile = static_cast<int>(i);
        // Assigning to the button's slot replaces the connection of the last refresh, so a press
        // selects the pile once.
        lootEventHandlers[i] = button->Clicked().Connect([this, pile] { SelectLoot(pile); });
        // Each button starts closed, and OpenLoot is what makes it usable again.
        button->SetInteractable(false);
        // The old copy is going: the tints go back to the button's own slot until a new one is in.
        ResetTargetGraphic(*button, i < lootSlots.size() ? lootSlots[i].Get() : nullptr);
        if (const Data::Card* top = PileTop(pile)) {
            if (Platform::UiRect* copy = PlaceDisplayCopy(*top, button->GetGameObject(), lootScale, button))
                uiCards.emplace_back(copy);
        }
    }
}

void UIStoryScreen::CloseLoot() {
    for (const Platform::Ref<Platform::Button>& ref : lootButtons) {
        if (Platform::Button* button = ref.Get()) button->SetInteractable(false);
    }
}

void UIStoryScreen::OpenLoot() {
    for (size_t i = 0; i < lootButtons.size(); ++i) {
        // An empty pile has nothing to take; a card with no room is marked, not withheld.
        if (Platform::Button* button = lootButtons[i].Get())
            button->SetInteractable(PileTop(static_cast<int>(i)) != nullptr);
    }
}

// Handles the choice of an option: marks it, has Actions accept it, then opens the loot and words
// the hint by which piles have room.
void UIStoryScreen::SelectRequirement(int req) {
    SetShown(optionButton1Selected, req == 0);
    SetShown(optionButton2Selected, req == 1);
    const std::vector<const Data::ItemRequirement*> options = OptionsOf(CurrentStory());
    const Data::Story* story = CurrentStory();
    const int count = story ? static_cast<int>(story->Requirements().size()) : 0;
    // The index must lie within both the story's requirements and the two offered: with three
    // requirements, index 2 passes the first test and fails the second.
    if (req < 0 || req >= count || static_cast<size_t>(req) >= options.size()) {
        LogErrorFormat("Invalid requirement index: {0}", {req});
        return;
    }
    // A refused choice returns before the loot opens.
    if (!Actions::ChooseOption(req)) return;
    OpenLoot();
    ShowNoRoom(req);
    const bool left = PileHasRoom(req, 0), right = PileHasRoom(req, 1);
    // An empty pile does not count against the full hint: with room for the left card and nothing
    // on the right, TakeHint is shown. If the right pile holds a card without room, it is
    // TakeLeftHint.
    const bool both = (left || !PileTop(0)) && (right || !PileTop(1));
    if (Platform::TextLabel* text = hint.Get())
        text->SetText(both ? TakeHint : left ? TakeLeftHint : right ? TakeRightHint : NothingFitsHint);
}

void UIStoryScreen::SelectLoot(int card) {
    // The display copies go before the card is taken; only a refused take redraws them from here.
    ClearLoot();
    // Nothing taken: the screen shows the piles as they are.
    if (!Actions::TakeLoot(card)) UpdateUI();
}

void UIStoryScreen::Pass_Clicked() {
    ClearLoot();
    Actions::Pass();
}

}  // namespace Bagwright
