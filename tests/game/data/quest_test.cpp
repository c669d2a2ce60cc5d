// Quest medals and best attempts of each kind, the stored best medal, and the achievements a
// medal unlocks.
#include <gtest/gtest.h>

#include <climits>

#include "game/data/inventory_fakes.h"
#include "game/data/item_type_penalty_quest.h"
#include "game/data/min_item_type_quest.h"
#include "game/data/player.h"
#include "game/data/turn_count_quest.h"
#include "platform/storage/preferences.h"
#include "platform/services/local_game_services.h"
#include "support/log_capture.h"

namespace {

using namespace Bagwright::Data;
using Bagwright::Constants::ItemType;
using Bagwright::Constants::Medal;

// Plays out quest endings and checks the medal, the stored best attempt and the unlocked
// achievements. Best values live in the preferences under the quest's name, while the turn counter
// lives in the quest object. Several objects named Swift therefore act as successive attempts at
// one quest. Asking for a medal also records the attempt, so the order of those calls matters.
// Each test starts with empty in-memory preferences.
class QuestTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Preferences::OpenInMemory(); }

    // Ends the given number of turns at a score of 0, which only raises the counter; the score
    // that matters is passed later with the medal request. A result of 0 turns is a quest not yet
    // played.
    static TurnCountQuest TurnQuest(int turns) {
        TurnCountQuest quest("Swift", {}, {});
        for (int i = 0; i < turns; ++i) quest.OnTurnEnded(0);
        return quest;
    }

    Player player;
    TestSupport::LogCapture log;
};

TEST_F(QuestTest, FirstTurnCountAttemptIsRecordedBelowTheScore) {
    TurnCountQuest quest = TurnQuest(3);
    EXPECT_EQ(quest.BestAttemptTurns(), INT_MAX) << "no attempt yet";
    // The request records 3 turns and score 5 even though it earns no medal, so the best attempt
    // is not limited to successful ones.
    EXPECT_EQ(quest.GetMedal(player, 5), Medal::None);
    EXPECT_EQ(quest.BestAttemptTurns(), 3);
    EXPECT_EQ(quest.BestAttemptScore(), 5);
}

TEST_F(QuestTest, TurnCountBestAttemptPrefersFewerTurnsThenAHigherScore) {
    TurnQuest(9).GetMedal(player, 21);
    TurnQuest(9).GetMedal(player, 25);
    // A new object with nine turns reads what the earlier temporaries stored; its own turns play
    // no part until it asks for a medal.
    EXPECT_EQ(TurnQuest(9).BestAttemptScore(), 25) << "same turns, higher score";
    EXPECT_EQ(TurnQuest(9).BestAttemptTurns(), 9);

    TurnQuest(9).GetMedal(player, 22);
    TurnQuest(12).GetMedal(player, 40);
    EXPECT_EQ(TurnQuest(9).BestAttemptScore(), 25) << "lower score or more turns change nothing";

    // Fewer turns win before the score is looked at, so 8 turns with 20 replace 9 turns with 25
    // and the stored best score goes down.
    TurnQuest(8).GetMedal(player, 20);
    EXPECT_EQ(TurnQuest(8).BestAttemptTurns(), 8);
    EXPECT_EQ(TurnQuest(8).BestAttemptScore(), 20);
}

TEST_F(QuestTest, TurnCountMedalsFollowTheDefaultLimits) {
    struct Case {
        int turns;
        int total;
        Medal medal;
    };
    // The rows sit on the limits: at 20 points or more, 7 turns or fewer give Gold, 8 Silver, 9
    // and 10 Bronze, and 11 nothing. A total of 19 gives nothing even at 8 turns.
    const Case cases[] = {{8, 22, Medal::Silver}, {8, 19, Medal::None}, {7, 20, Medal::Gold}, {1, 30, Medal::Gold},
                          {9, 20, Medal::Bronze}, {10, 20, Medal::Bronze}, {11, 50, Medal::None}};
    for (const Case& c : cases) {
        // Without fresh preferences the best attempt of an earlier row would survive, and 9 turns
        // after 7 would fail the checks below.
        Platform::Preferences::OpenInMemory();
        TurnCountQuest quest = TurnQuest(c.turns);
        EXPECT_EQ(quest.GetMedal(player, c.total), c.medal) << c.turns << " turns, total " << c.total;
        // The first request has already stored this attempt, so the second shows that a stored
        // best does not alter the medal.
        EXPECT_EQ(quest.GetMedal(player, c.total), c.medal) << "asked twice";
        EXPECT_EQ(quest.BestAttemptTurns(), c.turns);
        EXPECT_EQ(quest.BestAttemptScore(), c.total);
    }
}

TEST_F(QuestTest, TurnCountEndsTheGameOnceATurnEndsAtTheScore) {
    TurnCountQuest quest("Swift", {}, {.MinPoints = 20});
    // The turn is counted even when the score falls short, so the counter reads 2 after both
    // calls, while the score message appears once.
    EXPECT_FALSE(quest.OnTurnEnded(19));
    EXPECT_TRUE(quest.OnTurnEnded(20));
    EXPECT_EQ(quest.GetTurns(), 2);
    EXPECT_TRUE(log.Contains("<b>[Turn Count Quest]</b> Turns: 2"));
    EXPECT_EQ(log.Count(Platform::LogLevel::Message, "<b>[Turn Count Quest]</b> Score requirement reached!"), 1u);
}

TEST_F(QuestTest, MinItemTypeQuestNeedsTheScoreAndEnoughItemsNotTiles) {
    const Item nail("Nail", {.Type = ItemType::Junk, .Bounds = {{0, 0, 1, 1}}, .TileCount = 3});
    const MinItemTypeQuest quest("Hoard", {}, {});
    TestSupport::FakeCard card;
    for (int i = 0; i < 9; ++i) card.Add(nail);
    player.AddToBag(card);

    // Nine items miss the default minimum although their tiles add up to 27; the tenth item below
    // earns Gold at the same total.
    EXPECT_EQ(quest.GetMedal(player, 30), Medal::None) << "9 junk items are 27 tiles but still 9 items";
    EXPECT_EQ(quest.BestAttemptScore(), 30);
    EXPECT_EQ(quest.BestAttemptItems(), 9);

    TestSupport::FakeCard more;
    more.Add(nail);
    player.AddToBag(more);
    EXPECT_EQ(quest.GetMedal(player, 30), Medal::Gold);
    EXPECT_EQ(quest.BestAttemptItems(), 10);
    // Ten items are enough, but a total of 24 is under the default score limit, so no medal is
    // given.
    EXPECT_EQ(quest.GetMedal(player, 24), Medal::None);
    EXPECT_EQ(quest.BestAttemptScore(), 30) << "a lower total is no better attempt";
}

TEST_F(QuestTest, ItemTypePenaltyQuestKeepsTheBestScore) {
    const ItemTypePenaltyQuest quest("Brew", {}, {.Type = ItemType::Potion, .Value = -2});
    EXPECT_EQ(quest.GetMedal(player, 22), Medal::Gold);
    // The second, lower total earns nothing and leaves the stored 22 in place.
    EXPECT_EQ(quest.GetMedal(player, 19), Medal::None);
    EXPECT_EQ(quest.BestAttemptScore(), 22);
}

TEST_F(QuestTest, GameOverStoresOnlyABetterMedal) {
    TurnCountQuest quest = TurnQuest(8);
    quest.OnGameOver(player, 25);
    EXPECT_EQ(quest.BestMedal(), Medal::Silver);
    TurnQuest(7).OnGameOver(player, 25);
    // The first quest object sees the Gold earned by another one, because the best medal is read
    // from the preferences on request and not kept in the object.
    EXPECT_EQ(quest.BestMedal(), Medal::Gold);
    TurnQuest(10).OnGameOver(player, 25);
    EXPECT_EQ(quest.BestMedal(), Medal::Gold) << "Bronze after Gold stores nothing";
}

TEST_F(QuestTest, AStoredMedalOutsideTheEnumReadsAsNoneAndIsReplaced) {
    // Gold is stored as 3, the highest medal used here, so 7 names no medal.
    Platform::Preferences::SetInt("medal_Swift", 7);
    TurnCountQuest quest = TurnQuest(10);
    EXPECT_EQ(quest.BestMedal(), Medal::None);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Stored value 7 is not defined for the Medal enum."), 1u);

    // Compared as a medal, not as the raw 7: a Bronze is better than nothing.
    quest.OnGameOver(player, 20);
    EXPECT_EQ(Platform::Preferences::GetInt("medal_Swift", -1), static_cast<int>(Medal::Bronze));
}

TEST_F(QuestTest, AMedalUnlocksItsAchievementAndEveryLesserOne) {
    auto client = std::make_unique<Platform::LocalGameServices>();
    // Bind the reference before the move; the client object itself stays where it is and only its
    // ownership changes hands.
    Platform::LocalGameServices& services = *client;
    Platform::GameServices::Install(std::move(client));
    const TurnCountQuest quest("Swift",
                               {.MedalAchievements = {{Medal::Bronze, "B"}, {Medal::Silver, "S"}, {Medal::Gold, "G"}}},
                               {});
    quest.UnlockAchievementFor(Medal::None);
    EXPECT_FALSE(services.IsUnlocked("B"));
    // Silver unlocks its own achievement and Bronze's but not Gold's, while None above unlocks
    // nothing.
    quest.UnlockAchievementFor(Medal::Silver);
    EXPECT_TRUE(services.IsUnlocked("B"));
    EXPECT_TRUE(services.IsUnlocked("S"));
    EXPECT_FALSE(services.IsUnlocked("G"));
    // Replacing the client keeps the unlocked achievements from reaching later tests, since the
    // installed one is shared by the whole program.
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
}

TEST_F(QuestTest, TheQuestDeckCombinesItsDecksInOrder) {
    Card a, b, c;
    const Deck first("First", {&a, &b});
    const Deck second("Second", {&c});
    // The first deck is listed twice and must be added twice, giving a, b, c, a, b. Its own count
    // stays 2, so the combining happens in a separate deck.
    const TurnCountQuest quest("Swift", {.Decks = {&first, &second, &first}}, {});
    auto deck = quest.GetDeck();
    std::vector<const Card*> order;
    for (const auto& card : deck->Cards()) order.push_back(card.Get());
    EXPECT_EQ(order, (std::vector<const Card*>{&a, &b, &c, &a, &b}));
    EXPECT_EQ(first.Count(), 2) << "the authored decks are not changed";
}

}  // namespace
