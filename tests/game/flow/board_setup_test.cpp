// Board setup as the menus drive it: the deck a game gets for its card sets and player count,
// the first loot and story once the board is set, the setup choices of the two menu paths
// (a quest picked and abandoned must not follow into an ordinary game), and the wizard's
// refusals.
#include <cstdlib>

#include <gtest/gtest.h>

#include "flow_decks.h"
#include "framework/core/logger.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "platform/storage/preferences.h"
#include "platform/loop/random.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using namespace Bagwright;
using Platform::LogLevel;
using Platform::Ref;
using TestSupport::FlowDecks;

// Tests make their choices on the wizard, which turns them into a board, and then look at the
// manager that received it through Apply or SetBoard. The wizard is a static shared by the whole
// process, so it is reset on both sides of every test.
class BoardSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoardWizard::Reset();
        Platform::Preferences::OpenInMemory();
        manager = &test.Scene().CreateObject("Board").AddComponent<BoardManager>();
    }
    // Runs while the fixture's decks and quest still exist, so the static wizard lets go of them
    // before they are destroyed.
    void TearDown() override { BoardWizard::Reset(); }

    BoardWizard& Wizard() { return BoardWizard::Instance(); }

    // The fixture owns the quest and has room for one: a second call destroys the first quest, and
    // references to it die with it.
    Data::TurnCountQuest& MakeQuest(const Data::Deck& deck) {
        Data::Quest::Fields fields;
        fields.Decks = {Ref<const Data::Deck>(&deck)};
        quest = std::make_unique<Data::TurnCountQuest>("quest_swift", std::move(fields), Data::TurnCountQuest::Fields{});
        return *quest;
    }

    // Members are destroyed in reverse order, so logging stays on and captured while the scene is
    // torn down.
    Pellmont::Logger::ScopedSwitch logging{true};
    TestSupport::LogCapture log;
    TestSupport::TestScene test;
    FlowDecks decks;
    // Owned by its scene object, so it lives as long as the test scene.
    BoardManager* manager = nullptr;
    std::unique_ptr<Data::TurnCountQuest> quest;
};

TEST_F(BoardSetupTest, GameDeckSizeFollowsSourcesAndPlayers) {
    struct Case {
        std::vector<int> sourceSizes;
        int players;
        int expected;
    };
    // A lone source is used once for one or two players and twice from three on, so 30 cards
    // become 60. Two sources are each used once at every count listed here: 30 + 20 = 50.
    const Case cases[] = {
        {{30}, 1, 30}, {{30}, 2, 30}, {{30}, 3, 60}, {{30}, 4, 60},
        {{30, 20}, 2, 50}, {{30, 20}, 3, 50}, {{30, 20}, 4, 50},
    };
    for (const Case& c : cases) {
        BoardWizard::Reset();
        std::vector<Ref<const Data::Deck>> sources;
        for (int size : c.sourceSizes) sources.emplace_back(&decks.Make("deck", size));
        Wizard().SelectOrdinaryGame(c.players);
        Wizard().SelectDecks(BoardWizard::DeckSelection::Both, sources);
        // GetBoard only builds the board. Nothing is dealt until a manager receives it, so the
        // count is that of the full deck, without the two loot cards taken off.
        auto board = Wizard().GetBoard();
        const auto& deck = board->Deck;
        EXPECT_EQ(deck->Count(), c.expected) << c.sourceSizes.size() << " source(s), " << c.players << " players";
    }
}

TEST_F(BoardSetupTest, ASingleSourceTakenTwiceKeepsItsOrderEachTime) {
    Data::Deck& base = decks.Make("base", 3);
    // Three players are what makes CreateDeck take the single source twice; with two, the result
    // would have three cards.
    Wizard().SetPlayerCount(3);
    auto deck = Wizard().CreateDeck({Ref<const Data::Deck>(&base)});
    // The second copy follows the first as a block and nothing is shuffled: shuffling is a
    // separate step that comes later.
    EXPECT_EQ(FlowDecks::Names(*deck),
              (std::vector<std::string>{"base_0", "base_1", "base_2", "base_0", "base_1", "base_2"}));
    // CreateDeck must add the second copy to a deck of its own. Adding it to the source would
    // leave six cards here and make the authored deck grow with each game.
    EXPECT_EQ(FlowDecks::Names(base).size(), 3u) << "the authored deck is not changed";
}

TEST_F(BoardSetupTest, SetBoardDealsOneLootCardPerPileAndTheThirdCardIsTheStory) {
    Data::Deck& base = decks.Make("base", 10);
    Wizard().SelectOrdinaryGame(2);
    Wizard().SelectDecks(BoardWizard::DeckSelection::Bagwright, {Ref<const Data::Deck>(&base)});

    // The same seed shuffles a copy of the deck the same way, so it tells which card was third.
    Platform::Random::Seed(7);
    auto expected = Wizard().CreateDeck(Wizard().SourceDecks);
    Data::Deck::Shuffle(*expected, 1);
    const std::vector<std::string> order = FlowDecks::Names(*expected);
    ASSERT_NE(order, FlowDecks::Names(base)) << "seed 7 must actually reorder the deck";

    // Seeding again rewinds the generator, so the shuffle in Apply repeats the order worked out
    // above. Any draw that Apply made from this generator before its shuffle would break the
    // match.
    Platform::Random::Seed(7);
    Wizard().Apply();
    ASSERT_NE(manager->Board(), nullptr);
    // Ten cards less one for each loot pile. The story card is still counted, because it stays on
    // top of the deck until it is cleared or drawn.
    EXPECT_EQ(manager->Board()->Deck->Count(), 8);
    ASSERT_EQ(manager->GetCurrentLeftLoot()->size(), 1u);
    ASSERT_EQ(manager->GetCurrentRightLoot()->size(), 1u);
    EXPECT_EQ(manager->GetCurrentLeftLoot()->top()->GetName(), order[0]);
    EXPECT_EQ(manager->GetCurrentRightLoot()->top()->GetName(), order[1]);
    ASSERT_NE(manager->GetCurrentStoryCard(), nullptr);
    EXPECT_EQ(manager->GetCurrentStoryCard()->GetName(), order[2]);
    EXPECT_TRUE(log.Contains("Current board:")) << "Apply describes the board it set";
}

TEST_F(BoardSetupTest, ShowAndBotDrawsLeaveASeededDealUnchanged) {
    Data::Deck& base = decks.Make("base", 12);
    Wizard().SelectOrdinaryGame(2);
    Wizard().SelectDecks(BoardWizard::DeckSelection::Bagwright, {Ref<const Data::Deck>(&base)});
    // Each call builds and deals a new board from the same wizard choices. The list has 13 names
    // for 12 cards: ten left in the deck, two on the piles, and the story named again although it
    // is still in the deck.
    auto deal = [this] {
        Wizard().Apply();
        std::vector<std::string> names = FlowDecks::Names(*manager->Board()->Deck);
        names.push_back(manager->GetCurrentLeftLoot()->top()->GetName());
        names.push_back(manager->GetCurrentRightLoot()->top()->GetName());
        names.push_back(manager->GetCurrentStoryCard()->GetName());
        return names;
    };
    Platform::Random::Seed(7);
    const std::vector<std::string> plain = deal();

    Platform::Random::Seed(7);
    // These draws fall between the seeding and the deal, the one place where they could do harm.
    // If either stream shared its state with the main generator, the shuffle would start from
    // another point and the deal would differ.
    for (int i = 0; i < 25; ++i) {
        Platform::Random::Show().Range(0, 100);
        Platform::Random::Bot().Value();
    }
    EXPECT_EQ(deal(), plain);
}

TEST_F(BoardSetupTest, ClearCurrentStoryMovesTheStoryOntoTheChosenPile) {
    struct Case {
        int target;
        bool toLeft;
    };
    // Only 0 means the left pile. Every other target tried here, the out-of-range 5 and -1
    // included, goes to the right one and is not refused.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{5, false}, Case{-1, false}}) {
        auto board = std::make_unique<Data::Board>();
        // The board owns its deck, so it gets a copy, and drawing from it leaves the made deck
        // whole.
        board->Deck = std::make_unique<Data::Deck>(decks.Make("d", 5));
        // Passing false leaves the deck unshuffled, which is what makes the card names
        // predictable. A new board also starts new piles, so no case sees the cards of the one
        // before.
        manager->SetBoard(std::move(board), false);  // piles d_0 and d_1, story d_2
        manager->ClearCurrentStory(c.target);

        const auto* onto = c.toLeft ? manager->GetCurrentLeftLoot() : manager->GetCurrentRightLoot();
        const auto* other = c.toLeft ? manager->GetCurrentRightLoot() : manager->GetCurrentLeftLoot();
        ASSERT_EQ(onto->size(), 2u) << "target " << c.target;
        EXPECT_EQ(onto->top()->GetName(), "d_2") << "target " << c.target;
        EXPECT_EQ(other->size(), 1u) << "target " << c.target;
        ASSERT_NE(manager->GetCurrentStoryCard(), nullptr);
        EXPECT_EQ(manager->GetCurrentStoryCard()->GetName(), "d_3") << "the next card is the story";
        // Five cards less two loot and the moved story leave d_3 and d_4.
        EXPECT_EQ(manager->Board()->Deck->Count(), 2);
    }
}

TEST_F(BoardSetupTest, AnEmptyDeckHasNoStoryToMove) {
    auto board = std::make_unique<Data::Board>();
    // Three is the smallest deck that still has a story after the deal: d_0 and d_1 go to the
    // piles and d_2 is left.
    board->Deck = std::make_unique<Data::Deck>(decks.Make("d", 3));
    manager->SetBoard(std::move(board), false);
    manager->ClearCurrentStory(0);  // the last card
    ASSERT_EQ(manager->Board()->Deck->Count(), 0);

    // Both sides are tried with no card left. A null pushed onto a pile would raise its size to 3
    // on the left or 2 on the right, and code that reads the pile's top would then meet a null
    // card.
    manager->ClearCurrentStory(0);
    manager->ClearCurrentStory(1);
    // The left pile holds d_0 from the deal and d_2 from the first clear.
    EXPECT_EQ(manager->GetCurrentLeftLoot()->size(), 2u) << "nothing pushed: every pile top is a card";
    EXPECT_EQ(manager->GetCurrentRightLoot()->size(), 1u);
    EXPECT_EQ(manager->GetCurrentStoryCard(), nullptr);
    EXPECT_EQ(manager->GetCurrentStory(), nullptr);
    EXPECT_EQ(manager->DrawCardNoInstance(), nullptr);
}

TEST_F(BoardSetupTest, ClearCurrentStoryWithoutABoardOrDeckIsReported) {
    manager->ClearCurrentStory(0);
    EXPECT_EQ(log.Count(LogLevel::Error, "ClearCurrentStory called but Board is null!"), 1u) << log.Dump();

    // SetBoard deals the first loot through ClearCurrentStory, once for each pile, so a board
    // without a deck is reported twice before the test calls anything itself.
    manager->SetBoard(std::make_unique<Data::Board>(), false);  // no deck
    EXPECT_EQ(log.Count(LogLevel::Error, "ClearCurrentStory called but Board.Deck is null!"), 2u)
        << "both first deals are refused";
    // With a board set, the piles exist and are empty. Without one, the same getters return null,
    // so callers have two states to tell apart.
    EXPECT_TRUE(manager->GetCurrentLeftLoot()->empty());
}

TEST_F(BoardSetupTest, DrawCardNoInstanceTakesTheTopCard) {
    EXPECT_EQ(manager->DrawCardNoInstance(), nullptr) << "no board";
    auto board = std::make_unique<Data::Board>();
    board->Deck = std::make_unique<Data::Deck>(decks.Make("d", 4));
    manager->SetBoard(std::move(board), false);
    // The top card is also the current story, so drawing it moves the story on: d_0 and d_1 are on
    // the piles, d_2 is drawn, and d_3 takes its place as the only card left.
    const Data::Card* drawn = manager->DrawCardNoInstance();
    ASSERT_NE(drawn, nullptr);
    // The card is read after it has left the deck, so drawing must not destroy it.
    EXPECT_EQ(drawn->GetName(), "d_2");
    EXPECT_EQ(manager->GetCurrentStoryCard()->GetName(), "d_3");
    EXPECT_EQ(manager->Board()->Deck->Count(), 1);
}

TEST_F(BoardSetupTest, TheBoardSharesTheWizardsPlayersAndLooksThemUp) {
    Wizard().SelectOrdinaryGame(3);
    Wizard().SelectDecks(BoardWizard::DeckSelection::Bagwright, {Ref<const Data::Deck>(&decks.Make("d", 6))});
    Wizard().Apply();
    ASSERT_NE(manager->Board(), nullptr);
    // Because the list is shared, a change made to a player through the wizard shows on the board
    // at once.
    EXPECT_EQ(manager->GetPlayers(), Wizard().Players.get()) << "the same list, not a copy";
    EXPECT_EQ(manager->PlayerCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Data::Player* player = manager->GetPlayer(i);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player, (*Wizard().Players)[i].get());
        // GetPlayerNumber is the inverse of GetPlayer: the index it returns leads back to the same
        // player.
        EXPECT_EQ(manager->GetPlayerNumber(player), i);
    }

    Data::Player stranger;
    // Players are matched by identity, so a default-made player is not taken for one of the
    // board's, which nobody has changed either.
    EXPECT_EQ(manager->GetPlayerNumber(&stranger), -1) << "a player of another board";
    EXPECT_EQ(manager->GetPlayerNumber(nullptr), -1);
    // One past the last index returns null and logs an error; the caller still has to check the
    // result.
    EXPECT_EQ(manager->GetPlayer(3), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Player index 3"), 1u) << log.Dump();
}

TEST_F(BoardSetupTest, LookupsWithoutABoardAnswerNothing) {
    EXPECT_EQ(manager->PlayerCount(), 0);
    EXPECT_EQ(manager->GetPlayers(), nullptr);
    // Before a board is set, asking for a player is no error, unlike a bad index on an existing
    // board. The final check that nothing was logged depends on this.
    EXPECT_EQ(manager->GetPlayer(0), nullptr);
    EXPECT_EQ(manager->GetCurrentStoryCard(), nullptr);
    EXPECT_EQ(manager->GetCurrentLeftLoot(), nullptr);
    EXPECT_EQ(manager->GetCurrentRightLoot(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(BoardSetupTest, AFreshWizardHasTheDefaultChoices) {
    // These three lines move the settings away from their defaults, so the checks below would fail
    // if Reset kept them.
    Wizard().SetPlayerCount(2);
    Wizard().StackingVariant = true;
    Wizard().Active = false;
    BoardWizard::Reset();
    BoardWizard& fresh = Wizard();
    EXPECT_EQ(fresh.SelectedDecks, BoardWizard::DeckSelection::Bagwright);
    EXPECT_FALSE(fresh.StackingVariant);
    EXPECT_TRUE(fresh.Active);
    EXPECT_TRUE(fresh.SourceDecks.empty());
    // Null and not an empty list, so code that reads Players before a count is chosen has to test
    // the pointer first.
    EXPECT_EQ(fresh.Players, nullptr);
    EXPECT_FALSE(fresh.Quest);
}

TEST_F(BoardSetupTest, PlayerCountsAreReplacedAndNegativeOnesRefused) {
    Wizard().SetPlayerCount(3);
    // Holds on to the list itself, so the check after the refused call proves that the same list
    // is still in place and not an equal new one.
    auto three = Wizard().Players;
    Wizard().SetPlayerCount(-1);
    EXPECT_EQ(Wizard().Players, three) << "unchanged";
    EXPECT_EQ(log.Count(LogLevel::Error, "Player count less than 0."), 1u);
    Wizard().SetPlayerCount(2);
    ASSERT_NE(Wizard().Players, nullptr);
    // The new count replaces the list: 3 and then 2 gives two players, not five.
    EXPECT_EQ(Wizard().Players->size(), 2u);
    EXPECT_NE((*Wizard().Players)[0], nullptr);
    EXPECT_TRUE((*Wizard().Players)[0]->Squires.empty());
    EXPECT_TRUE((*Wizard().Players)[0]->Items().empty());
}

TEST_F(BoardSetupTest, ApplyBuildsNoBoardFromInvalidOrInactiveSettings) {
    Data::Deck& base = decks.Make("d", 6);
    struct Case {
        const char* what;
        int players;
        bool withDeck;
        bool active;
        size_t warnings;
    };
    // Missing players and a missing deck are passed over in silence. Only an inactive wizard
    // warns, and it is given valid players and a deck so that nothing else can be the reason.
    const Case cases[] = {
        {"no players", 0, true, true, 0},
        {"no deck", 1, false, true, 0},
        {"inactive", 1, true, false, 1},
    };
    for (const Case& c : cases) {
        BoardWizard::Reset();
        // Cleared for each case, so the expected warnings are counts per case and not running
        // totals.
        log.Clear();
        Wizard().SetPlayerCount(c.players);
        if (c.withDeck) Wizard().SelectDecks(BoardWizard::DeckSelection::Bagwright, {Ref<const Data::Deck>(&base)});
        Wizard().Active = c.active;
        Wizard().Apply();
        // The manager is shared by the cases, so this holds only as long as none of them sets a
        // board.
        EXPECT_EQ(manager->Board(), nullptr) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Warning, "Apply called but wizard is not active!"), c.warnings) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.what;
    }
}

TEST_F(BoardSetupTest, AQuestGameGetsACopyOfTheQuestAndItsDeck) {
    Data::Deck& questDeck = decks.Make("quest", 7);
    Data::TurnCountQuest& chosen = MakeQuest(questDeck);
    Wizard().SelectCampaign();
    Wizard().SelectQuest(chosen);
    // The quest path never sets a player count or decks by hand. After StartQuest the wizard has
    // one player and the quest's own deck as its source.
    ASSERT_TRUE(Wizard().StartQuest());
    EXPECT_EQ(Wizard().PlayerCount(), 1);
    ASSERT_EQ(Wizard().SourceDecks.size(), 1u);
    EXPECT_EQ(Wizard().SourceDecks[0]->Count(), 7);

    Wizard().Apply();
    Data::Board* board = manager->Board();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->Quest, nullptr);
    // The board plays a copy because a quest counts as it is played; sharing the authored one
    // would carry progress from one game into the next.
    EXPECT_NE(board->Quest.get(), &chosen);
    EXPECT_EQ(board->Quest->GetName(), "quest_swift(Clone)");
    EXPECT_EQ(board->Deck->Count(), 5) << "the quest's 7 cards less the first loot";

    // The copy is made through the base type, so the cast checks that it was not cut down to a
    // plain quest, which would lose the turn counter.
    auto* copy = dynamic_cast<Data::TurnCountQuest*>(board->Quest.get());
    ASSERT_NE(copy, nullptr) << "the copy keeps the quest's kind";
    copy->OnTurnEnded(0);
    EXPECT_EQ(copy->GetTurns(), 1);
    EXPECT_EQ(chosen.GetTurns(), 0) << "the chosen quest's counters are untouched";
}

// The table grows for a game of both sets, whether chosen as decks or dealt by a quest.
TEST_F(BoardSetupTest, TheSourcesMixSetsOnlyWhenTheirCardsComeFromBoth) {
    using Set = Constants::Set;
    const Data::Deck& base = decks.Make("base", 3);
    const Data::Deck& glimmer = decks.Make("glimmer", 3, Set::Glimmerfall);
    Data::Deck& mixed = decks.Make("mixed", 2);
    // Leaves 2 + 3 = 5 cards from both sets in one deck, so the answer has to come from the cards
    // and not from the number of decks.
    mixed.Combine(glimmer);
    const Data::Deck& empty = decks.Make("empty", 0);
    // A reference to no deck at all. MixesSets has to step over it and still look at the decks
    // after it.
    const Ref<const Data::Deck> none;
    struct Case {
        const char* name;
        std::vector<Ref<const Data::Deck>> sources;
        bool mixes;
    };
    const std::vector<Case> cases = {
        {"no sources", {}, false},
        {"one set", {&base}, false},
        {"the expansion alone", {&glimmer}, false},
        {"both sets", {&base, &glimmer}, true},
        {"one deck of both sets", {&mixed}, true},
        {"an empty deck beside one set", {&empty, &glimmer}, false},
        {"a deck gone beside both sets", {none, &base, &glimmer}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned directly, so each case replaces the sources of the last and no other wizard
        // choice plays a part.
        Wizard().SourceDecks = c.sources;
        EXPECT_EQ(Wizard().MixesSets(), c.mixes);
    }

    Wizard().SelectCampaign();
    Wizard().SelectQuest(MakeQuest(mixed));
    ASSERT_TRUE(Wizard().StartQuest());
    EXPECT_TRUE(Wizard().MixesSets()) << "a quest dealing both sets";
}

// The wizard is a static with players in it, torn down after the other statics at exit; its
// players must still be able to give back their handles then.
TEST(BoardWizardExitTest, AWizardLeftWithPlayersAtExitEndsCleanly) {
    // In this style the child process starts the test program anew and runs only this test, so its
    // statics are set up and torn down as in a real run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the destructors of statics, which is the step under test. A crash among them
    // would end the child with something other than code 0.
    EXPECT_EXIT(
        {
            BoardWizard::Instance().SetPlayerCount(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(BoardSetupTest, StartingAQuestNeedsAChosenQuest) {
    EXPECT_FALSE(Wizard().StartQuest());
    EXPECT_EQ(log.Count(LogLevel::Error, "no quest is chosen"), 1u);
    // The refused start leaves the sources as they were, so no half-made quest setup remains.
    EXPECT_TRUE(Wizard().SourceDecks.empty());
}

// A quest picked in the campaign menus and then abandoned by backing out must not turn the
// ordinary game started next into a quest game with the quest's deck.
TEST_F(BoardSetupTest, ChoosingAnOrdinaryGameDropsAnAbandonedQuest) {
    Data::Deck& base = decks.Make("base", 12);
    Data::TurnCountQuest& abandoned = MakeQuest(decks.Make("quest", 7));
    using Choose = void (*)(BoardWizard&, const Data::Deck&);
    struct Case {
        const char* path;
        Choose choose;
        int players;
    };
    const Case cases[] = {
        {"single game", [](BoardWizard& w, const Data::Deck& d) {
             w.SelectOrdinaryGame(1);
             w.SelectDecks(BoardWizard::DeckSelection::Bagwright, {Ref<const Data::Deck>(&d)});
         }, 1},
        {"pass and play", [](BoardWizard& w, const Data::Deck& d) {
             w.SelectOrdinaryGame(2);
             w.SelectDecks(BoardWizard::DeckSelection::Bagwright, {Ref<const Data::Deck>(&d)});
         }, 2},
        {"deck chosen after a kept player count", [](BoardWizard& w, const Data::Deck& d) {
             // This path sets no player count, so the one player comes from the campaign steps,
             // and SelectDecks has to drop the quest by itself.
             w.SelectDecks(BoardWizard::DeckSelection::Bagwright, {Ref<const Data::Deck>(&d)});
         }, 1},
    };
    for (const Case& c : cases) {
        BoardWizard::Reset();
        // Takes away the board of the case before, so the board found after Apply must be a new
        // one. SetBoard accepts null for this.
        manager->SetBoard(nullptr, false);
        Wizard().SelectCampaign();
        Wizard().SelectQuest(abandoned);
        c.choose(Wizard(), base);

        EXPECT_FALSE(Wizard().Quest) << c.path;
        Wizard().Apply();
        ASSERT_NE(manager->Board(), nullptr) << c.path;
        EXPECT_EQ(manager->Board()->Quest, nullptr) << c.path;
        // 12 - 2 = 10. The abandoned quest's seven cards would have left 5, so the count also
        // shows which deck was used.
        EXPECT_EQ(manager->Board()->Deck->Count(), 10) << c.path << ": the base deck less the first loot";
        EXPECT_EQ(manager->PlayerCount(), c.players) << c.path;
    }
}

TEST_F(BoardSetupTest, TheCampaignPathKeepsItsQuest) {
    Data::TurnCountQuest& chosen = MakeQuest(decks.Make("quest", 4));
    // The quest is chosen before the campaign here, the reverse of the other tests, so
    // SelectCampaign must not clear a quest that is already set.
    Wizard().SelectQuest(chosen);
    Wizard().SelectCampaign();
    ASSERT_TRUE(Wizard().StartQuest());
    EXPECT_EQ(Wizard().Quest.Get(), &chosen);
    EXPECT_EQ(Wizard().SelectedDecks, BoardWizard::DeckSelection::Bagwright) << "left as it was";
}

TEST_F(BoardSetupTest, BoardInfoDescribesPlayersDeckStoryAndPiles) {
    Wizard().SelectOrdinaryGame(2);
    Wizard().SelectDecks(BoardWizard::DeckSelection::Bagwright, {Ref<const Data::Deck>(&decks.Make("base", 4))});
    manager->SetBoard(Wizard().GetBoard(), false);
    (*Wizard().Players)[0]->SetName("Ana");
    // With the order kept, base_0 and base_1 are on the piles and base_2 tops the two cards left.
    // The name was set on the wizard's list after the board was handed over and still appears,
    // since the list is shared. An unnamed player keeps its line with nothing after the colon.
    EXPECT_EQ(manager->BoardInfo(),
              "Current board:\n"
              "Players: 2\n"
              "\tPlayer 0: Ana\n"
              "\tSquires: 0\n"
              "\tPlayer 1: \n"
              "\tSquires: 0\n"
              "Deck: base\n"
              "\tCards: 2\n"
              "\tTop: base_2\n"
              "Story: \n"
              "Left Loot: base_0\n"
              "Right Loot: base_1\n");
    // Drops what the setup logged, so the count below covers the dump alone and the whole text has
    // to come as one message.
    log.Clear();
    manager->DumpBoardInfo();
    ASSERT_EQ(log.Count(LogLevel::Message), 1u) << "one message";
    EXPECT_NE(log.Entries()[0].text.find("Right Loot: base_1"), std::string::npos);
}

}  // namespace
