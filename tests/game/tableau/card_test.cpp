// The in-play card's life: made selected and unlocked, locked and unlocked, finally placed when
// the placement state ends (only when legal), its items joining the inventory and covered ones
// leaving it for good.
#include <gtest/gtest.h>

#include "framework/core/event_dispatcher.h"
#include "framework/core/logger.h"
#include "game/data/board.h"
#include "game/data/deck.h"
#include "game/data/game_state_changed_event.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placed_event.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/clamp_position.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/game_object.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using namespace TableauTest;
using Constants::ItemType;
using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

// Keeps the cards in the order their events arrive, so a test can check both which card was placed
// and how often. The dispatcher holds this object's address, so a test has to remove the listener
// before it goes out of scope.
struct PlacedListener {
    std::vector<Card*> placed;
    void On(const CardPlacedEvent& e) { placed.push_back(e.GetCard()); }
};

// Drives cards by sending the state event directly, without running the flow. The listener count
// covers the whole dispatcher, so it shows how many cards still wait to be placed: a laid card
// adds one, and a placed card has taken itself off.
class CardTest : public TableauFixture {
protected:
    // The announcement the game manager makes when the flow leaves `from` for `to`.
    static void Announce(GameState to, GameState from) {
        GameStateChangedEvent e;
        // The state entered comes first and the one left second, here and in Announce, so
        // Announce(DrawNextStory, CardPlacement) means that the placement has ended.
        e.Prepare(to, from);
        EventDispatcher::Dispatch(e);
    }
    static size_t StateListeners() { return EventDispatcher::ListenerCount(typeid(GameStateChangedEvent)); }
};

TEST_F(CardTest, ANewCardIsSelectedUnlockedOnTopAndListening) {
    Place({"Right Column", {0, 0}});
    Card& card = Lay({"Lone Sword", {-2, 0}});
    EXPECT_TRUE(card.Selected());
    EXPECT_EQ(Session().Selection().Current(), &card);
    EXPECT_FALSE(card.IsLocked());
    EXPECT_EQ(&card.GetGameObject().GetParent()->GetComponent<InventoryOrder>()->GetGameObject(),
              &Player().WorldInventoryParent());
    EXPECT_EQ(Player().WorldInventoryParent().GetName(), "Player 0 inventory");
    // The placed column holds layer 0, so the new card on top of it gets 1.
    EXPECT_EQ(card.GetComponent<CardOrientation>()->Layer(), 1);
    // The one listener is the new card; the column stopped listening when it was placed.
    EXPECT_EQ(StateListeners(), 1u);
}

// A card starts unlocked, so of the five calls only the first lock and the unlock after it change
// anything. One string records both events, which checks their order as well as their number.
TEST_F(CardTest, LockingTwiceOrUnlockingAnUnlockedCardRaisesNothing) {
    Card& card = Lay({"Lone Sword", {0, 0}});
    std::string events;
    card.OnLocked.Add([&] { events += "L"; });
    card.OnUnlocked.Add([&] { events += "U"; });
    card.UnlockPlacement();
    card.LockPlacement();
    card.LockPlacement();
    EXPECT_TRUE(card.IsLocked());
    card.UnlockPlacement();
    card.UnlockPlacement();
    EXPECT_EQ(events, "LU");
}

TEST_F(CardTest, LeavingThePlacementStatePlacesALegalCardOnce) {
    PlacedListener listener;
    EventDispatcher::AddListener(EventDelegate<CardPlacedEvent>::Of<&PlacedListener::On>(&listener));
    Card& card = Lay({"Armoury", {0, 0}});
    std::string events;
    card.OnPlaced.Add([&] { events += "placed"; });
    card.onDeselected.Add([&] { events += "deselected "; });

    Announce(GameState::NextPlayer, GameState::Story);  // not leaving the placement: nothing
    EXPECT_TRUE(card.Selected());
    Announce(GameState::DrawNextStory, GameState::CardPlacement);
    // The card is deselected before it reports itself placed, so a handler of OnPlaced already
    // finds it unselected.
    EXPECT_EQ(events, "deselected placed");
    EXPECT_FALSE(card.Selected());
    EXPECT_EQ(Session().Selection().Current(), nullptr);
    EXPECT_EQ(listener.placed, (std::vector<Card*>{&card}));
    EXPECT_EQ(Player().CardsInBag().size(), 1u);
    EXPECT_EQ(Inventory().size(), 6u);
    // The card removes its listener while the dispatcher is still delivering to it, so the
    // dispatcher has to allow removal during a dispatch.
    EXPECT_EQ(StateListeners(), 0u) << "the card stops listening from inside the announcement";
    EXPECT_GT(Session().Scores().GetPlayerScore(Player()).Total(), 0) << "the score was updated";

    // The same announcement again finds no card listening, so the count of placed events stays at
    // one.
    Announce(GameState::DrawNextStory, GameState::CardPlacement);
    EXPECT_EQ(listener.placed.size(), 1u);
    // The dispatcher outlives this test and the listener is a local, so leaving it registered
    // would leave a dangling pointer behind.
    EventDispatcher::RemoveListener(EventDelegate<CardPlacedEvent>::Of<&PlacedListener::On>(&listener));
}

TEST_F(CardTest, AnIllegalCardStaysSelectedUnplacedAndListening) {
    Place({"Right Column", {0, 0}});
    // Nine units away on both axes, a card of 3 by 4 cannot reach the column at the origin.
    Card& card = Lay({"Lone Sword", {9, 9}});
    card.FinalizePlacement();
    EXPECT_TRUE(card.Selected());
    EXPECT_EQ(Player().CardsInBag().size(), 1u);
    // It goes on listening, so it can still be placed once it has been moved to a legal spot and
    // the placement state ends.
    EXPECT_EQ(StateListeners(), 1u);
}

TEST_F(CardTest, FinalizingAnUnselectedCardIsReportedAndChangesNothing) {
    Pellmont::Logger::ScopedSwitch logging(true);
    Card& first = Place({"Right Column", {0, 0}});
    const auto before = Inventory();
    // Cleared here so that the count below covers the FinalizePlacement call alone and not what
    // laying the card logged.
    log->Clear();
    first.FinalizePlacement();
    EXPECT_EQ(log->Count(Platform::LogLevel::Error, "FinalizePlacement called but this card is not selected!"), 1u);
    EXPECT_EQ(Inventory(), before);
    EXPECT_EQ(Player().CardsInBag().size(), 1u);
    log->Clear();
}

TEST_F(CardTest, CoveringItemsOfAnyEarlierCardRemovesThemAtOnce) {
    // Three turns: the column, a sword beside it, a card beside that; then a fourth card hides
    // both of the column's items.
    Place({"Right Column", {0, 0}});  // Coin on (2, 0), Tome on (2, -2)
    // This sword's card takes the cells from x = -2 to 0. It overlaps the column at x = 0 but
    // stays clear of the column's items at x = 2.
    Place({"Lone Sword", {-2, 0}});
    Place({"Low Sword", {-4, 0}});
    EXPECT_EQ(Inventory(), (std::vector<std::string>{"Coin", "Tome", "Sword", "Sword"}));
    EXPECT_EQ(Player().GetItemCount(ItemType::Valuable, false), 1);
    // The cover takes the cells x = 1 to 3 and y = 0 down to -3, so (2, 0) and (2, -2) both lie
    // under it. The two sword cards end at x = 0 and are not touched.
    Card& cover = Place({"Nail Edge", {1, 0}});  // Coin of its own on (1, -3), Nail on (3, 0)
    // The Coin now stands last instead of first: the column's own has left and the cover's has
    // joined. The Valuable count is 1 before and after, so only the order shows the exchange.
    EXPECT_EQ(Inventory(), (std::vector<std::string>{"Sword", "Sword", "Nail", "Coin"}));
    EXPECT_EQ(Player().GetItemCount(ItemType::Magic, false), 0);
    EXPECT_EQ(Player().GetItemCount(ItemType::Valuable, false), 1) << "the new card's own coin";
    // Covering takes items out of the inventory but leaves their card in the bag, so the column is
    // still the first entry.
    const Card& column = *dynamic_cast<Card*>(Player().CardsInBag()[0].Get());
    EXPECT_FALSE(ItemOf(column, "Coin").GetGameObject().ActiveSelf()) << "a covered item is out of play";
    EXPECT_TRUE(ItemOf(cover, "Nail").GetGameObject().ActiveSelf());
}

// An item leaves whole: covering part of it brings its count to 0, not down by the covered share.
TEST_F(CardTest, ATwoTileItemCountsTwiceUntilCoveredAndAHalfCoveredBracerLeavesToo) {
    Place({"Lone Draught", {0, 0}});
    EXPECT_EQ(Player().GetItemCount(ItemType::Potion, false), 2);
    Place({"Lone Sword", {-2, 0}});
    EXPECT_EQ(Player().GetItemCount(ItemType::Potion, false), 0);

    // A fresh session, so that the Draught and the sword on it do not lie under the second half.
    StartSession();
    Place({"Bracer Card", {0, 0}});
    Session().Placement().SetActiveRequirement(Requirement(Constants::RequirementType::Use, 1, {ItemType::Armour}));
    Place({"Lone Sword", {-2, 0}});  // one of the Bracer's two boxes under it
    EXPECT_EQ(Player().GetItemCount(ItemType::Armour, false), 0);
}

// The table's edge: a card dragged off it comes back to the border, a game of both sets gets a
// larger table, and a factory without bounds leaves the tableau open.
TEST_F(CardTest, TheTableauBoundsKeepEveryCardCentreOnTheTable) {
    // This card is never laid. It only puts a second set into the deck, which is what makes the
    // game a mixed one.
    Data::Card::Fields expansion;
    expansion.Set = Constants::Set::Glimmerfall;
    const Data::Card glimmerCard("glimmer", expansion);
    const Data::Deck baseDeck("base", {&CardData("Lone Sword")});
    const Data::Deck glimmerDeck("glimmer", {&glimmerCard});

    // The edge is half the bounds in force, since the table is centred on the origin: 5 gives 2.5
    // and 7 gives 3.5. The larger bounds count only when the deck holds both sets, and when they
    // are zero the ordinary ones apply.
    struct Case {
        const char* name;
        std::vector<Platform::Ref<const Data::Deck>> sources;
        glm::vec2 bounds;
        glm::vec2 mixedBounds;
        float edge;  // 0: unbounded
    };
    const std::vector<Case> cases = {
        {"one set", {&baseDeck}, {5, 5}, {7, 7}, 2.5f},
        {"both sets", {&baseDeck, &glimmerDeck}, {5, 5}, {7, 7}, 3.5f},
        {"both sets, no larger table authored", {&baseDeck, &glimmerDeck}, {5, 5}, {0, 0}, 2.5f},
        {"unbounded", {&baseDeck}, {0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSession();
        // The same players on a board dealing from the case's decks.
        auto board = std::make_unique<Data::Board>();
        // The players are taken from the current board before SetBoard replaces it.
        board->Players = Session().Boards().Board()->Players;
        board->Deck = std::make_unique<Data::Deck>();
        for (const auto& source : c.sources) board->Deck->Combine(*source);
        Session().Boards().SetBoard(std::move(board), false);
        // Set before the card is laid, because the factory decides while building a card whether
        // it gets a ClampPosition.
        Session().Factory().tableauBounds = c.bounds;
        Session().Factory().mixedSetsTableauBounds = c.mixedBounds;
        // Beyond the table to the right and below, so one card tests the upper limit of x and the
        // lower limit of y.
        Card& card = Lay({"Lone Sword", {12, -11}});
        Session().Loop().RunFrames(3, 1.0f / 60.0f);
        const glm::vec3 at = card.GetTransform().Position();
        if (c.edge == 0) {
            EXPECT_EQ(card.GetComponent<ClampPosition>(), nullptr);
            EXPECT_GT(at.x, 10.0f);
            continue;
        }
        EXPECT_LE(at.x, c.edge);
        // One unit of slack inward: with an edge of 2.5 the card may rest anywhere from 1.5 to
        // 2.5, which still rules out a return to the origin.
        EXPECT_GE(at.x, c.edge - 1.0f) << "held at the border, not sent home";
        EXPECT_GE(at.y, -c.edge);
        EXPECT_LE(at.y, -c.edge + 1.0f);
    }
}

TEST_F(CardTest, WithoutASelectionManagerTheCardIsStillBuiltParentedAndOrdered) {
    Pellmont::Logger::ScopedSwitch logging(true);
    Platform::Destroy(Session().Selection());
    // The destroyed manager is gone only after a frame has run; the assertion below makes sure of
    // it before the card is created.
    Session().Loop().RunFrame(1.0f / 60.0f);
    ASSERT_EQ(SelectionManager::Instance(), nullptr);
    log->Clear();
    Card* card = Session().Factory().CreateCard(CardData("Armoury"), true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(log->Count(Platform::LogLevel::Error, "Couldn't select card: No instance of singleton SelectionManager in scene!"),
              1u)
        << log->Dump();
    log->Clear();
    EXPECT_FALSE(card->Selected());
    EXPECT_EQ(card->GetGameObject().GetParent(), &Player().WorldInventoryParent());
    // Selection fails with an error, yet the steps that do not need the manager are still done:
    // the card has its parent and its entry in the layer order.
    EXPECT_EQ(Player().InventoryOrder()->Layers(), 1);
}

TEST_F(CardTest, EachPlayerLaysOnTheirOwnTableauAndOnlyTheActiveOneIsQueried) {
    StartSession(2);
    Place({"Right Column", {0, 0}});
    // Changing the active player hides the other tableau, and its boxes then take no part in
    // overlap checks. On a shared tableau this sword's card would overlap the column at x = 0.
    Session().Turns().SetActivePlayer(1);
    EXPECT_FALSE(Session().Player(0).WorldInventoryParent().ActiveInHierarchy());
    // Player 1's first card at the same spot overlaps nothing of player 0's hidden tableau.
    Card& first = Lay({"Lone Sword", {-2, 0}});
    EXPECT_EQ(first.GetGameObject().GetParent(), &Session().Player(1).WorldInventoryParent());
    EXPECT_EQ(Check(first), PlacementRule::None);
    EXPECT_FALSE(ItemOf(first, "Sword").IsCovered());
    EXPECT_EQ(Session().Player(1).WorldInventoryParent().GetName(), "Player 1 inventory");
}

}  // namespace
