// Whose turn it is: turn order wrapping from the last player to player 0, and only the active
// player's tableau shown. Also taking loot, which makes the card on the active tableau.
#include <gtest/gtest.h>

#include "flow_tableau.h"
#include "framework/core/logger.h"
#include "game/tableau/active_player.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"

namespace {

using namespace Bagwright;
using Platform::LogLevel;
using TestSupport::FlowTableau;

/// Counts how often its object is hidden and shown.
class Visibility : public Platform::Component {
public:
    // Totals since the component was added. Adding it to an active object can already count as a
    // showing, so tests compare against a value read beforehand.
    int shown = 0;
    int hidden = 0;

protected:
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
};

class TurnManagerTest : public ::testing::Test {
protected:
    /// Which players' tableaus are shown, as "010". A tableau never made is not shown.
    static std::string Shown(FlowTableau& t, int players) {
        std::string shown;
        for (int i = 0; i < players; ++i) {
            Data::Player& p = t.Player(i);
            // The order of the two tests matters: a player whose tableau was never made has no
            // parent object to ask, so `InventoryOrder` is checked first. The `&&` binds tighter
            // than the `?:`, so both conditions together choose the digit.
            shown += p.InventoryOrder() && p.WorldInventoryParent().ActiveSelf() ? '1' : '0';
        }
        return shown;
    }

    // Log output is switched on for the whole test, because several tests here check for error
    // messages.
    Pellmont::Logger::ScopedSwitch logging{true};
    TestSupport::LogCapture log;
};

TEST_F(TurnManagerTest, TheTurnPassesInOrderAndWraps) {
    struct Case {
        int players;
        int from;
        int to;
        const char* shown;
    };
    // Each row is players, active player, expected next player and expected tableaus. From player
    // 2 of 3 the next index is 3, which wraps to 0. With one player the turn comes back to the
    // same player, whose tableau must end up shown.
    const Case cases[] = {{3, 0, 1, "010"}, {3, 1, 2, "001"}, {3, 2, 0, "100"}, {2, 1, 0, "10"}, {1, 0, 0, "1"}};
    for (const Case& c : cases) {
        FlowTableau t(c.players);
        t.Turns().SetActivePlayer(c.from);
        t.Turns().ActivateNextPlayer();
        EXPECT_EQ(t.Turns().ActivePlayer(), &t.Player(c.to)) << c.players << " players from " << c.from;
        EXPECT_EQ(t.Turns().ActivePlayerIndex(), c.to);
        EXPECT_EQ(Shown(t, c.players), c.shown) << c.players << " players from " << c.from;
        EXPECT_EQ(t.Turns().PlayersCount(), c.players);
    }
}

TEST_F(TurnManagerTest, BeforeAnyActivationTheNextPlayerIsPlayerZero) {
    FlowTableau t(3);
    // A new tableau starts with player 0 active, so the state without any active player has to be
    // made by hand. The index is then -1, and the next player after it is 0.
    t.Turns().DeactivatePlayer(t.Turns().ActivePlayer());
    EXPECT_EQ(t.Turns().ActivePlayer(), nullptr);
    EXPECT_EQ(t.Turns().ActivePlayerIndex(), -1);
    t.Turns().ActivateNextPlayer();
    EXPECT_EQ(t.Turns().ActivePlayerIndex(), 0);
    EXPECT_EQ(Shown(t, 3), "100");
}

TEST_F(TurnManagerTest, ActivatingTheActivePlayerAgainHidesAndShowsItsTableau) {
    FlowTableau t(2);
    t.Turns().SetActivePlayer(1);
    auto& seen = t.Player(1).WorldInventoryParent().AddComponent<Visibility>();
    // Read after the component is attached, so that a showing counted on attachment does not spoil
    // the comparison below.
    const int shownBefore = seen.shown;
    t.Turns().SetActivePlayer(1);
    // Activation hides the current tableau before it shows the new one, even when both are the
    // same. One hide and one show are expected, and the tableau must be visible at the end.
    EXPECT_EQ(seen.hidden, 1);
    EXPECT_EQ(seen.shown, shownBefore + 1);
    EXPECT_EQ(t.Turns().ActivePlayer(), &t.Player(1));
    EXPECT_EQ(Shown(t, 2), "01");
}

TEST_F(TurnManagerTest, OnlyTheActiveTableauTakesPartInQueries) {
    FlowTableau t(2);
    for (int i = 0; i < 2; ++i) t.Player(i).Squires = {&t.MakeSquire({})};
    t.Define('S', "Sword", Constants::ItemType::Weapon);
    // Laid while player 0 is active, so this card goes on player 0's tableau. The next one goes on
    // player 1's, since the turn changes in between.
    t.Lay({"..S", "...", "...", "..."});
    t.Turns().SetActivePlayer(1);
    Card& other = t.Lay({"S..", "...", "...", "..."}, {3, 0});  // would touch player 0's sword
    t.Scores().UpdatePlayerScore(t.Player(1));
    // In cells the two swords are side by side, at x = 2 and x = 3. If the hidden tableau took
    // part, the pair would add a point and the total would be 2.
    EXPECT_EQ(t.Scores().GetPlayerScore(t.Player(1)).Total(), 1) << "player 0's hidden sword is no neighbour";
    EXPECT_TRUE(other.GetGameObject().IsChildOf(t.Player(1).WorldInventoryParent()));
}

TEST_F(TurnManagerTest, AnIndexOutsideTheBoardLeavesTheTurnAsItWas) {
    FlowTableau t(2);
    // Valid indices are 0 and 1. The call must log an error and leave player 0 active and shown,
    // so the index has to be checked before the current player is hidden.
    t.Turns().SetActivePlayer(3);
    EXPECT_EQ(t.Turns().ActivePlayerIndex(), 0);
    EXPECT_EQ(Shown(t, 2), "10");
    EXPECT_GE(log.Count(LogLevel::Error, "player 3"), 1u) << log.Dump();
}

TEST_F(TurnManagerTest, TakingLootMakesTheTopCardOnTheActiveTableauSelected) {
    FlowTableau t(2);
    t.Define('S', "Sword", Constants::ItemType::Weapon);
    const Data::Card& bottom = t.Draw({"S..", "...", "...", "..."});
    const Data::Card& top = t.Draw({".S.", "...", "...", "..."});
    auto* left = t.Boards().GetCurrentLeftLoot();
    // The pile is a stack: the card pushed last is the one taken, and the other remains as the new
    // top.
    left->push(&bottom);
    left->push(&top);
    t.Turns().SetActivePlayer(1);

    // Index 0 is the left pile. The card is made on the tableau of player 1, who is active, and
    // becomes the current selection.
    Card* card = t.Boards().TakeLoot(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Data.Get(), &top);
    EXPECT_EQ(left->size(), 1u);
    EXPECT_EQ(left->top().Get(), &bottom);
    EXPECT_TRUE(card->GetGameObject().IsChildOf(t.Player(1).WorldInventoryParent()));
    EXPECT_EQ(SelectionManager::Instance()->Current(), card);
}

TEST_F(TurnManagerTest, LootIndicesOtherThanZeroAndOneTakeFromTheRightAfterAnError) {
    FlowTableau t;
    t.Define('S', "Sword", Constants::ItemType::Weapon);
    const Data::Card& right = t.Draw({"S..", "...", "...", "..."});
    t.Boards().GetCurrentRightLoot()->push(&right);
    // An index other than 0 or 1 is reported but still handled as the right pile, so a card comes
    // back and that pile is used up.
    Card* card = t.Boards().TakeLoot(2);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Data.Get(), &right);
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid loot index: 2."), 1u) << log.Dump();
    EXPECT_TRUE(t.Boards().GetCurrentRightLoot()->empty());
}

TEST_F(TurnManagerTest, AnEmptyPileGivesNoCard) {
    FlowTableau t;
    // Callers must be ready for null here: an empty pile logs an error and makes no card.
    EXPECT_EQ(t.Boards().TakeLoot(0), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "empty left loot pile"), 1u) << log.Dump();
}

// The tableau asks the turn manager that holds the claim, and no one once it is gone.
TEST_F(TurnManagerTest, TheTableauAsksTheClaimingTurnManagerForTheActivePlayer) {
    FlowTableau t(2);
    t.Turns().SetActivePlayer(1);
    EXPECT_EQ(Bagwright::ActivePlayer(), &t.Player(1));
    Platform::GameObject& spare = t.Scene().CreateObject("spare turns");
    // The second manager finds the claim taken. After the step the first one must still be the one
    // that answers.
    spare.AddComponent<TurnManager>();
    t.Step();
    EXPECT_EQ(Bagwright::ActivePlayer(), &t.Player(1)) << "a second manager loses the claim and is not asked";
    Platform::Destroy(t.Turns());
    t.Step();
    // The spare manager still exists, yet it does not take over the claim when the holder goes.
    // Queries then get null, not the spare's player.
    EXPECT_EQ(Bagwright::ActivePlayer(), nullptr);
}

}  // namespace
