// The small widgets: unlock banners, the player, turn and cards-left labels, the add-card
// button, the selection lock and the button that tints all its children.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "framework/core/event_dispatcher.h"
#include "framework/presentation/text_component.h"
#include "framework/presentation/ui_fader.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/flow_fixture.h"
#include "game/flow/turn_manager.h"
#include "game/screens/children_target_graphic_button.h"
#include "game/screens/ui_active_player_number.h"
#include "game/screens/ui_add_card_button.h"
#include "game/screens/ui_cards_left.h"
#include "game/screens/ui_disable_if_active_selection.h"
#include "game/screens/ui_start_turn.h"
#include "game/screens/ui_turn_count.h"
#include "game/screens/ui_unlock_banner.h"
#include "game/tableau/card.h"
#include "game/tableau/selection_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_item.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_group.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Bagwright::GameState;
using Bagwright::Constants::UnlockType;

// The object is built hidden as far as layout goes: IgnoreLayout starts true, so a shown banner
// must have changed it to false itself. Alpha is not set here, so the values the test reads later
// come from the components. The type is set before the construction scope closes.
Bagwright::UIUnlockBanner& Banner(Platform::Scene& scene, const char* name, UnlockType type) {
    Platform::Scene::ConstructionScope scope(scene);
    Platform::GameObject& object = scene.CreateObject(name);
    object.AddComponent<Platform::UiGroup>();
    object.AddComponent<Pellmont::UIFader>();
    object.AddComponent<Platform::LayoutItem>().SetIgnoreLayout(true);
    auto& banner = object.AddComponent<Bagwright::UIUnlockBanner>();
    banner.type = type;
    return banner;
}

// One row of the table: the unlock that is announced, and which of the two banners should then be
// visible.
struct UnlockCase {
    const char* name;
    UnlockType unlocked;
    bool zizuShown, expansionShown;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's bytes.
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << c.name;
}

class UnlockBannerTest : public ::testing::TestWithParam<UnlockCase> {};

// Both banners stand in the same scene and a single event is dispatched, so each has to compare
// the unlock with its own type. For Zizu, the Zizu banner must end with IgnoreLayout false and
// alpha 1, the expansion's with true and 0.
TEST_P(UnlockBannerTest, OnlyTheBannerOfTheUnlockShows) {
    const UnlockCase& c = GetParam();
    TestSupport::TestScene test;
    auto& zizu = Banner(test.Scene(), "ZizuBanner", UnlockType::Zizu);
    auto& expansion = Banner(test.Scene(), "GlimmerfallBanner", UnlockType::Glimmerfall);
    test.Step();
    Pellmont::Events::EventDispatcher::Dispatch(Bagwright::UnlockEvent::Prepare(c.unlocked));
    // Alpha is compared with exactly 1 or 0 below, so the steps must outlast the fade; a longer
    // fade needs more of them.
    test.Step(60);
    for (auto [banner, shown] :
         {std::pair{&zizu, c.zizuShown}, std::pair{&expansion, c.expansionShown}}) {
        Platform::GameObject& object = banner->GetGameObject();
        EXPECT_EQ(object.GetComponent<Platform::LayoutItem>()->IgnoreLayout(), !shown)
            << object.GetName();
        EXPECT_EQ(object.GetComponent<Platform::UiGroup>()->Alpha(), shown ? 1.0f : 0.0f)
            << object.GetName();
    }
}

// Tests are named by index because GoogleTest allows no spaces in a parameter name, and "the
// expansion" has one. The readable name still appears through PrintTo.
INSTANTIATE_TEST_SUITE_P(Unlocks, UnlockBannerTest,
                         ::testing::Values(UnlockCase{"Zizu", UnlockType::Zizu, true, false},
                                           UnlockCase{"the expansion", UnlockType::Glimmerfall,
                                                      false, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(TintingButtonTest, ADisabledButtonDimsItsIconAndLabelTogether) {
    TestSupport::TestScene test;
    Platform::GameObject& object = test.Scene().CreateObject("Help");
    Platform::Image& background = object.AddComponent<Platform::Image>();
    Platform::Image& icon =
        test.Scene().CreateObject("Icon", &object).AddComponent<Platform::Image>();
    Platform::TextLabel& label =
        test.Scene().CreateObject("Label", &object).AddComponent<Platform::TextLabel>();
    auto& button = object.AddComponent<Bagwright::ChildrenTargetGraphicButton>();
    test.Step();
    button.SetInteractable(false);
    // The tint is compared for equality, so the change of colour has to be over by the time it is
    // read.
    test.Step(30);
    const Platform::Color dim = button.Tints().disabled;
    // The casts give the three pointers one type; without them the braced list of an image, an
    // image and a label has no common element type to deduce.
    for (const Platform::Graphic* graphic :
         {static_cast<Platform::Graphic*>(&background), static_cast<Platform::Graphic*>(&icon),
          static_cast<Platform::Graphic*>(&label)})
        EXPECT_EQ(graphic->Tint(), dim) << graphic->GetGameObject().GetName();
    // The way back is checked on the icon, a child object, so restoring just the button's own
    // background would not pass.
    button.SetInteractable(true);
    test.Step(30);
    EXPECT_EQ(icon.Tint(), button.Tints().normal);
}

// ---- Widgets over a game ------------------------------------------------------------------

class GameWidgetsTest : public ::testing::Test {
protected:
    // Puts the widget on a new object of its own, last, when the label that TextOf reads is
    // already there. The cards-left widget also gets a plain text component, chosen at compile
    // time.
    template <class T>
    T& Widget(const char* name) {
        Platform::Scene::ConstructionScope scope(flow.Scene());
        Platform::GameObject& object = flow.Scene().CreateObject(name);
        object.AddComponent<Platform::TextLabel>();
        if constexpr (std::is_same_v<T, Bagwright::UICardsLeft>)
            object.AddComponent<Pellmont::UI::PlainTextComponent>();
        return object.AddComponent<T>();
    }
    // The component's object must carry a TextLabel, as those from Widget do, because the lookup
    // is dereferenced unchecked.
    std::string TextOf(const Platform::Component& c) {
        return c.GetComponent<Platform::TextLabel>()->Text();
    }

    // GoogleTest builds a new fixture object for each test, so every test here begins with its own
    // flow.
    FlowTest::FlowFixture flow;
};

TEST_F(GameWidgetsTest, CardsLeftIsMinusOneBeforeABoardAndZeroOnAnEmptyDeck) {
    auto& cards = Widget<Bagwright::UICardsLeft>("CardsLeft");
    flow.Step();
    EXPECT_EQ(cards.Value(), -1);
    EXPECT_EQ(TextOf(cards), "-1");
    flow.StartOrdinaryGame(1);
    flow.Step();
    // Compared with the live deck rather than a fixed number, so the test holds however many cards
    // the setup deals.
    EXPECT_EQ(cards.Value(), Bagwright::BoardManager::Instance()->Board()->Deck->Count());
    ASSERT_TRUE(flow.PlayUntil(GameState::GameOver));
    flow.Step();
    EXPECT_EQ(cards.Value(), 0);
    EXPECT_EQ(TextOf(cards), "0");
}

TEST_F(GameWidgetsTest, LabelsNameTheActivePlayerAndTheQuestsTurns) {
    auto& player = Widget<Bagwright::UIActivePlayerNumber>("Player");
    auto& turns = Widget<Bagwright::UITurnCount>("Turns");
    flow.StartOrdinaryGame(2);
    flow.ChooseSquires();
    ASSERT_TRUE(flow.PlayUntil(GameState::SquireSelect));
    // Both labels are refreshed by hand, so the text read next belongs to this moment of the game.
    player.UpdateUI();
    turns.UpdateUI();
    EXPECT_EQ(TextOf(player), "Player 2");
    EXPECT_EQ(TextOf(turns), "YOU SHOULDN'T SEE THIS") << "not a turn-count quest";

    // The quest game starts after a reload and gets a label of its own; the references taken
    // before the reload are not used again.
    flow.Scene().Reload();
    flow.Step(2);
    auto& questTurns = Widget<Bagwright::UITurnCount>("Turns");
    flow.StartQuest("Swift Blade");
    flow.ChooseSquires();
    ASSERT_TRUE(flow.PlayUntil(GameState::Story));
    questTurns.UpdateUI();
    // The cast gives null for another kind of quest, which the assertion catches before GetTurns
    // is called. A quest of 12 turns would have to read "Turns: 12".
    const auto* quest = dynamic_cast<const Bagwright::Data::TurnCountQuest*>(
        Bagwright::BoardManager::Instance()->Board()->Quest.get());
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(TextOf(questTurns), "Turns: " + std::to_string(quest->GetTurns())) << "says what it counts";
}

TEST_F(GameWidgetsTest, TheAddCardButtonDealsTheTopCardForPlacement) {
    // Declared outside the block so that the button can be clicked after the construction scope
    // has closed.
    Platform::Button* button = nullptr;
    {
        Platform::Scene::ConstructionScope scope(flow.Scene());
        Platform::GameObject& object = flow.Scene().CreateObject("AddCard");
        object.AddComponent<Platform::Image>();
        button = &object.AddComponent<Platform::Button>();
        object.AddComponent<Bagwright::UIAddCardButton>();
    }
    button->Click();  // no board yet: nothing happens
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    ASSERT_TRUE(flow.PlayUntil(GameState::Story));
    Bagwright::Data::Deck& deck = *Bagwright::BoardManager::Instance()->Board()->Deck;
    const int before = deck.Count();
    // Remembered before the click, because dealing takes this card off the deck. The selected card
    // must then point at this very data, not merely at an equal card.
    const Bagwright::Data::Card* top = deck.Peek();
    button->Click();
    EXPECT_EQ(deck.Count(), before - 1);
    // Null both when nothing is selected and when the selection is not a card, so one assertion
    // covers the two.
    auto* selected =
        dynamic_cast<Bagwright::Card*>(Bagwright::SelectionManager::Instance()->Current());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Data.Get(), top);
}

TEST_F(GameWidgetsTest, TheSelectionLockHoldsAControlWhileACardIsSelected) {
    Platform::Button* button = nullptr;
    {
        Platform::Scene::ConstructionScope scope(flow.Scene());
        Platform::GameObject& object = flow.Scene().CreateObject("EndTurn");
        object.AddComponent<Platform::Image>();
        button = &object.AddComponent<Platform::Button>();
        object.AddComponent<Bagwright::UIDisableIfActiveSelection>();
    }
    flow.Step();
    EXPECT_TRUE(button->Interactable());
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    flow.Step();
    // Without a selection at this point the locked check below would prove nothing.
    ASSERT_NE(Bagwright::SelectionManager::Instance()->Current(), nullptr)
        << "a starting card to place";
    EXPECT_FALSE(button->Interactable());
    flow.PlaceStartingCards();
    flow.Step();
    // The button is held against whatever the selection is now, so the check is right whether or
    // not placing the cards leaves one selected.
    EXPECT_EQ(button->Interactable(),
              Bagwright::SelectionManager::Instance()->Current() == nullptr);
}

// The button and its audio source are fetched once and reused, so the same objects must keep
// working through three hand-overs.
TEST_F(GameWidgetsTest, TheHandOverButtonKeepsItsClickThroughEveryHandOver) {
    flow.StartOrdinaryGame(2);
    Platform::Button& button =
        *flow.Game().startTurnScreen->GetComponent<Bagwright::UIStartTurn>()->startTurn;
    Platform::AudioSource& click = *button.GetComponent<Platform::AudioSource>();
    int handOvers = 0;
    // The loop also ends if the game cannot reach another hand-over; the count after it turns that
    // into a failure.
    while (handOvers < 3 && flow.PlayUntil(GameState::NextPlayer)) {
        // The state can be reached while the hand-over screen is off; such a stop is answered to
        // move the game on, but not counted.
        if (!flow.Game().startTurnScreen->Enabled()) {
            flow.Answer();
            continue;
        }
        ++handOvers;
        // Silenced first, so a sound left from the previous hand-over cannot pass for this press.
        click.Stop();
        flow.Answer();  // presses the hand-over button
        ASSERT_NE(click.Clip(), nullptr) << "hand-over " << handOvers;
        EXPECT_EQ(click.Clip()->GetName(), "button_click");
        EXPECT_TRUE(click.IsPlaying()) << "hand-over " << handOvers;
    }
    EXPECT_EQ(handOvers, 3);
}

// A bare scene is used instead of the game flow, so no card factory exists. The click must return
// after logging the error, and the match depends on the exact wording of the message.
TEST(AddCardButtonTest, WithoutACardFactoryTheClickIsAnError) {
    TestSupport::TestScene test;
    Platform::GameObject& object = test.Scene().CreateObject("AddCard");
    object.AddComponent<Platform::Image>();
    auto& button = object.AddComponent<Platform::Button>();
    object.AddComponent<Bagwright::UIAddCardButton>();
    test.Step();
    TestSupport::LogCapture log;
    button.Click();
    EXPECT_TRUE(
        log.Contains("Couldn't create card: No instance of singleton CardFactory in scene."))
        << log.Dump();
}

}  // namespace
