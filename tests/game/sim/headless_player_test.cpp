// Whole games played by the headless player through the real flow: every mode to GameOver on
// the test content and on the shipped content, with the rules audited after every placement
// and the player's search compared with the placement rules on every pose it considers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/logger.h"
#include "game/data/board.h"
#include "game/data/quest.h"
#include "game/flow/board_manager.h"
#include "game/sim/sim_harness.h"
#include "game/tableau/card.h"
#include "platform/storage/preferences.h"
#include "platform/scene/transform.h"
#include "support/log_capture.h"

namespace {

using namespace Bagwright;
using Selection = BoardWizard::DeckSelection;
using TestSupport::PlayableContent;
using TestSupport::RuleAudit;
using TestSupport::SimHarness;

struct Mode {
    const char* name;
    int players = 1;
    Selection decks = Selection::Bagwright;
    bool stacking = false;
    const char* quest = nullptr;
    BotPolicy policy = BotPolicy::Greedy;
    int games = 1;
    /// Compare the search with the rules in the first `verified` games.
    int verified = 1;
    /// Card bounds in place of the game's (its own when zero).
    glm::vec2 bounds{0};
    /// Of the poses the search refuses, every `stride`-th is compared (all it accepts are).
    int stride = 1;
};

void PrintTo(const Mode& mode, std::ostream* os) {
    *os << mode.name;
}

HeadlessPlayerSettings SettingsFor(const PlayableContent& content, const Mode& mode) {
    HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
    settings.players = mode.players;
    settings.decks = mode.decks;
    settings.stacking = mode.stacking;
    settings.policy = mode.policy;
    if (mode.quest) settings.quest = content.content->Find<Data::Quest>(mode.quest);
    return settings;
}

// Errors of the game, leaving out pictures the test content does not have (its squires have no
// portraits, its items pictures only under its own folder).
size_t GameErrors(const TestSupport::LogCapture& log) {
    return log.Count(Platform::LogLevel::Error) -
           log.Count(Platform::LogLevel::Error, "Cannot load image");
}

// Plays `mode.games` seeded games, each audited, and checks what every game must show. With
// `allowBlocked`, a game may stop where the rules allow no pose for a starting card (the
// test content's cards of two widths can make that happen); the search must agree with the
// rules on every pose of it.
void PlayAudited(const PlayableContent& content, const Mode& mode, bool allowBlocked = false) {
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    HeadlessPlayerSettings settings = SettingsFor(content, mode);
    if (mode.quest) {
        ASSERT_TRUE(settings.quest) << "no quest " << mode.quest;
    }
    int finished = 0;
    SimHarness harness(content.scene);
    // Score updates log every record in logging builds; the audit reads the records instead.
    Pellmont::Logger::ScopedSwitch quiet(false);
    for (int g = 0; g < mode.games; ++g) {
        SCOPED_TRACE("seed " + std::to_string(g + 1));
        settings.verifySearch = g < mode.verified;
        settings.verifyStride = mode.stride;
        RuleAudit audit;
        TestSupport::LogCapture log;
        const SimGameResult result =
            harness.Play(settings, static_cast<uint64_t>(g + 1), &audit, mode.bounds);
        for (const std::string& fault : audit.Faults()) ADD_FAILURE() << fault;
        EXPECT_EQ(result.bot.searchMismatches, 0);
        EXPECT_EQ(audit.Placements(), result.bot.placements)
            << "every card confirmed is placed, and only those";
        if (!result.finished) {
            EXPECT_TRUE(allowBlocked && result.bot.blocked && settings.verifySearch)
                << result.unfinished;
            // The blocked player's own error is the only one.
            EXPECT_EQ(GameErrors(log), 1u) << log.Dump();
            continue;
        }
        ++finished;
        EXPECT_EQ(GameErrors(log), 0u) << log.Dump();
        ASSERT_EQ(result.players.size(), static_cast<size_t>(mode.players));
        for (const SimPlayerResult& p : result.players)
            EXPECT_EQ(p.squires.size(), mode.stacking ? 2u : 1u);
        EXPECT_EQ(result.quest, mode.quest != nullptr);
    }
    EXPECT_GT(finished, 0);
}

// ---- Every mode on the test content ------------------------------------------------------

class FixtureGames : public ::testing::TestWithParam<Mode> {};

TEST_P(FixtureGames, ReachGameOverWithTheRulesHolding) {
    PlayAudited(TestSupport::LoadFixtureContent(), GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FixtureGames,
    ::testing::Values(
        Mode{"solo_greedy", 1, Selection::Bagwright, false, nullptr, BotPolicy::Greedy, 4, 4},
        Mode{"solo_random", 1, Selection::Bagwright, false, nullptr, BotPolicy::Random, 4, 4},
        Mode{"two_players_both_sets", 2, Selection::Both, false, nullptr, BotPolicy::Greedy, 4, 4},
        // One set and three players: every card twice.
        Mode{"three_players_doubled", 3, Selection::Bagwright, false, nullptr, BotPolicy::Random, 4,
             4},
        // Six cards for four players: the deck runs out while starting cards are dealt.
        Mode{"four_players_short_deck", 4, Selection::Glimmerfall, false, nullptr,
             BotPolicy::Greedy, 4, 4},
        Mode{"two_players_stacking", 2, Selection::Both, true, nullptr, BotPolicy::Greedy, 4, 4},
        Mode{"turn_count_quest", 1, Selection::Bagwright, false, "Swift Blade", BotPolicy::Greedy,
             4, 4},
        Mode{"min_item_quest", 1, Selection::Bagwright, false, "Junk Hoard", BotPolicy::Random, 4,
             4},
        Mode{"penalty_quest", 1, Selection::Bagwright, false, "Bitter Brew", BotPolicy::Greedy, 4,
             4}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Every mode on the shipped content ---------------------------------------------------

class ShippedGames : public ::testing::TestWithParam<Mode> {
protected:
    static void SetUpTestSuite() {
        content = std::make_unique<PlayableContent>(TestSupport::LoadShippedContent());
    }
    static void TearDownTestSuite() { content.reset(); }
    static std::unique_ptr<PlayableContent> content;
};

std::unique_ptr<PlayableContent> ShippedGames::content;

TEST_P(ShippedGames, ReachGameOverWithTheRulesHolding) {
    PlayAudited(*content, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ShippedGames,
    ::testing::Values(
        Mode{"solo_greedy", 1, Selection::Bagwright, false, nullptr, BotPolicy::Greedy, 1, 1, {0, 0},
             4},
        // A tableau wider than the game's, where the search meets more open poses.
        Mode{"solo_greedy_wide_tableau", 1, Selection::Bagwright, false, nullptr, BotPolicy::Greedy,
             1, 0, {9, 9}},
        Mode{"two_players_both_sets", 2, Selection::Both, false, nullptr, BotPolicy::Random, 1, 0},
        Mode{"three_players_stacking", 3, Selection::Bagwright, true, nullptr, BotPolicy::Random, 1,
             0},
        // Three squires in the expansion: the fourth player shares one.
        Mode{"four_players_expansion", 4, Selection::Glimmerfall, false, nullptr, BotPolicy::Random,
             1, 0},
        Mode{"turn_count_quest", 1, Selection::Bagwright, false, "quest_millbrook_errand",
             BotPolicy::Greedy, 1, 1},
        Mode{"min_item_quest",
             1,
             Selection::Bagwright,
             false,
             "quest_armoury_muster",
             BotPolicy::Greedy,
             1,
             0,
             {5, 5}},
        Mode{"penalty_quest", 1, Selection::Bagwright, false, "quest_cellar_rot", BotPolicy::Random,
             1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Choices ------------------------------------------------------------------------------

TEST(HeadlessPlayer, PassesEveryStoryWhoseLootNoPlacementAllows) {
    // Every story asks to cover a potion that may never be covered: the option is met, but no
    // loot card can be laid, so taking one would leave the player stuck.
    const PlayableContent content = TestSupport::LoadSimContent("content");
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    SimHarness harness(content.scene);
    Pellmont::Logger::ScopedSwitch quiet(false);
    for (BotPolicy policy : {BotPolicy::Greedy, BotPolicy::Random}) {
        HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
        settings.policy = policy;
        settings.verifySearch = true;
        RuleAudit audit;
        const SimGameResult result = harness.Play(settings, 7, &audit);
        ASSERT_TRUE(result.finished) << result.unfinished;
        for (const std::string& fault : audit.Faults()) ADD_FAILURE() << fault;
        EXPECT_EQ(result.bot.lootTaken, 0);
        // Eight cards: two loot piles, two starting cards, four stories.
        EXPECT_EQ(result.bot.passes, 4);
        EXPECT_EQ(audit.Placements(), 2);
        EXPECT_EQ(result.bot.searchMismatches, 0);
    }
}

TEST(HeadlessPlayer, TellsForcedPassesFromChosenOnes) {
    // Eight cards of one kind each: two loot piles, two starting cards, four stories.
    struct Case {
        const char* deck;
        BotPolicy policy;
        int forced;    // -1: every pass the player makes
        int noOption;  // of the forced ones
        int chosen;
    };
    const Case cases[] = {
        // The option is met, but no loot card can ever be laid.
        {"Sealed Deck", BotPolicy::Greedy, 4, 0, 0},
        {"Sealed Deck", BotPolicy::Random, 4, 0, 0},
        // No option can be met.
        {"Barred Deck", BotPolicy::Greedy, 4, 4, 0},
        {"Barred Deck", BotPolicy::Random, 4, 4, 0},
        // Each card can be laid, but buries a sword for a sword and a millstone: the greedy
        // player turns every one down; the random one takes what fits, and passes only when
        // nothing does.
        {"Costly Deck", BotPolicy::Greedy, 0, 0, 4},
        {"Costly Deck", BotPolicy::Random, -1, 0, 0},
    };
    Pellmont::Logger::ScopedSwitch quiet(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deck) + (c.policy == BotPolicy::Greedy ? ", greedy" : ", random"));
        const PlayableContent content = TestSupport::LoadSimContent("content", c.deck);
        ASSERT_TRUE(content.errors.empty()) << content.errors.front();
        SimHarness harness(content.scene);
        HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
        settings.policy = c.policy;
        const SimGameResult r = harness.Play(settings, 7, nullptr);
        ASSERT_TRUE(r.finished) << r.unfinished;
        EXPECT_EQ(r.bot.lootTaken + r.bot.passes, 4);
        EXPECT_EQ(r.bot.forcedPasses, c.forced < 0 ? r.bot.passes : c.forced);
        EXPECT_EQ(r.bot.noOptionPasses, c.noOption);
        EXPECT_EQ(r.bot.passes - r.bot.forcedPasses, c.chosen);
        if (c.forced < 0) {
            EXPECT_GT(r.bot.lootTaken, 0);
        }
    }
}

TEST(HeadlessPlayer, StopsWhereTheRulesAllowNoStartingCardPose) {
    // Seed 4 deals the test content's two-by-two card first and a three-by-four one second:
    // their cells never line up, and no pose of the second card both rests an item on the
    // first and hides one of its items. A starting card cannot be passed, so the game stops;
    // the player must not lay the card illegally.
    const PlayableContent content = TestSupport::LoadFixtureContent();
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    SimHarness harness(content.scene);
    Pellmont::Logger::ScopedSwitch quiet(false);
    HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
    settings.verifySearch = true;
    RuleAudit audit;
    TestSupport::LogCapture log;
    const SimGameResult result = harness.Play(settings, 4, &audit);
    EXPECT_FALSE(result.finished);
    EXPECT_TRUE(result.bot.blocked);
    EXPECT_EQ(result.bot.searchMismatches, 0);
    EXPECT_EQ(audit.Placements(), 1);
    EXPECT_TRUE(audit.Faults().empty());
    EXPECT_TRUE(log.Contains("the rules allow no placement of the starting card")) << log.Dump();
}

TEST(HeadlessPlayer, ASeedReplaysTheSameGame) {
    const PlayableContent content = TestSupport::LoadShippedContent();
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    Pellmont::Logger::ScopedSwitch quiet(false);
    auto play = [&](BotPolicy policy, int players, uint64_t seed) {
        SimHarness harness(content.scene);
        HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
        settings.policy = policy;
        settings.players = players;
        const SimGameResult r = harness.Play(settings, seed, nullptr, glm::vec2(3, 3));
        std::vector<std::string> summary;
        for (const SimPlayerResult& p : r.players)
            summary.push_back(std::to_string(p.score) + " " + p.squires.front() + " " +
                              std::to_string(p.cardsPlaced));
        summary.push_back(std::to_string(r.bot.lootTaken) + " " + std::to_string(r.bot.passes) +
                          " " + std::to_string(r.frames));
        return summary;
    };
    for (BotPolicy policy : {BotPolicy::Greedy, BotPolicy::Random}) {
        EXPECT_EQ(play(policy, 2, 11), play(policy, 2, 11));
        EXPECT_NE(play(policy, 1, 11), play(policy, 1, 12));
    }
}

// The simulator plays without screens: the same seed must end the same way as in the game
// scene, where the player presses the hand-over and chooses on the rune screen.
TEST(HeadlessPlayer, PlaysTheSameGamesWithoutTheScreens) {
    const PlayableContent content = TestSupport::LoadShippedContent();
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    Pellmont::Logger::ScopedSwitch quiet(false);
    struct Case {
        BotPolicy policy;
        int players;
        Selection decks;
        bool stacking;
        const char* quest;
    };
    const Case cases[] = {
        {BotPolicy::Greedy, 1, Selection::Bagwright, false, nullptr},
        {BotPolicy::Random, 3, Selection::Both, true, nullptr},
        // The expansion's morph runes are chosen for at the scoring.
        {BotPolicy::Greedy, 2, Selection::Glimmerfall, false, nullptr},
        {BotPolicy::Random, 1, Selection::Glimmerfall, false, nullptr},
        {BotPolicy::Greedy, 1, Selection::Bagwright, false, "quest_millbrook_errand"},
    };
    int runes = 0;
    auto play = [&](const Case& c, uint64_t seed, const char* scene) {
        SimHarness harness(content.scene);
        HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
        settings.policy = c.policy;
        settings.players = c.players;
        settings.decks = c.decks;
        settings.stacking = c.stacking;
        if (c.quest) settings.quest = content.content->Find<Data::Quest>(c.quest);
        const SimGameResult r = harness.Play(settings, seed, nullptr, glm::vec2(0), scene);
        EXPECT_TRUE(r.finished) << scene << ": " << r.unfinished;
        runes += r.bot.morphRunesChosen;
        std::vector<std::string> summary;
        for (const SimPlayerResult& p : r.players) {
            std::string line = std::to_string(p.score) + " " + std::to_string(p.cardsPlaced);
            for (const std::string& s : p.squires) line += " " + s;
            for (const auto& [kind, points] : p.points) line += " " + std::to_string(points);
            summary.push_back(line);
        }
        summary.push_back(std::to_string(r.bot.lootTaken) + " " + std::to_string(r.bot.passes) + " " +
                          std::to_string(r.bot.forcedPasses) + " " + std::to_string(r.bot.morphRunesChosen) +
                          " " + std::to_string(static_cast<int>(r.medal)));
        return summary;
    };
    for (const Case& c : cases) {
        for (uint64_t seed : {3u, 4u}) {
            SCOPED_TRACE(std::to_string(c.players) + " players, seed " + std::to_string(seed));
            const auto withScreens = play(c, seed, Bagwright::GameSceneName);
            EXPECT_EQ(play(c, seed, Bagwright::PlaySceneName), withScreens);
        }
    }
    EXPECT_GT(runes, 0) << "some game chose for a morph rune";
}

TEST(HeadlessPlayer, RecruitsZizuOnlyOnceUnlocked) {
    const PlayableContent content = TestSupport::LoadShippedContent();
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    Pellmont::Logger::ScopedSwitch quiet(false);
    SimHarness harness(content.scene);
    HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
    settings.players = 3;
    settings.stacking = true;
    settings.policy = BotPolicy::Random;
    auto zizuPlayed = [](const SimGameResult& r) {
        return std::any_of(r.players.begin(), r.players.end(), [](const SimPlayerResult& p) {
            return std::find(p.squires.begin(), p.squires.end(), "zizu") != p.squires.end();
        });
    };
    // Multi-player games hire nobody, so Zizu stays locked throughout.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        const SimGameResult r = harness.Play(settings, seed, nullptr, glm::vec2(3, 3));
        ASSERT_TRUE(r.finished) << r.unfinished;
        EXPECT_FALSE(zizuPlayed(r)) << "seed " << seed;
    }
    Platform::Preferences::SetInt("lunaunlocked", 1);
    int withZizu = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed)
        withZizu += zizuPlayed(harness.Play(settings, seed, nullptr, glm::vec2(3, 3)));
    EXPECT_GT(withZizu, 0);
}

TEST(HeadlessPlayer, KeepsEveryCardWithinTheCardsClamp) {
    const PlayableContent content = TestSupport::LoadShippedContent();
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    Pellmont::Logger::ScopedSwitch quiet(false);
    SimHarness harness(content.scene);
    for (BotPolicy policy : {BotPolicy::Greedy, BotPolicy::Random}) {
        HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
        settings.policy = policy;
        settings.verifySearch = true;
        settings.verifyStride = 4;
        RuleAudit audit;
        const SimGameResult r = harness.Play(settings, 3, &audit, glm::vec2(4, 6));
        ASSERT_TRUE(r.finished) << r.unfinished;
        for (const std::string& fault : audit.Faults()) ADD_FAILURE() << fault;
        EXPECT_EQ(r.bot.searchMismatches, 0);
        for (const auto& ref : BoardManager::Instance()->GetPlayer(0)->CardsInBag()) {
            const glm::vec3 p = dynamic_cast<const Card*>(ref.Get())->GetTransform().Position();
            EXPECT_LE(std::abs(p.x), 2.0f + 1e-4f);
            EXPECT_LE(std::abs(p.y), 3.0f + 1e-4f);
        }
    }
}

}  // namespace
