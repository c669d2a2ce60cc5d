// The soak: a thousand seeded games across every mode, on the test content and on the shipped
// content, each audited after every placement (some thirty seconds under the address
// sanitizer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/logger.h"
#include "game/data/quest.h"
#include "game/sim/sim_harness.h"

namespace {

using namespace Bagwright;
using Selection = BoardWizard::DeckSelection;
using TestSupport::PlayableContent;
using TestSupport::RuleAudit;
using TestSupport::SimHarness;

// The modes below are written as positional lists, so the order of these fields matters. The
// bounds come last and can be left out. A null quest means an ordinary game.
struct SoakMode {
    int players = 1;
    Selection decks = Selection::Bagwright;
    bool stacking = false;
    const char* quest = nullptr;
    BotPolicy policy = BotPolicy::Greedy;
    /// Card bounds in place of the game's (its own when zero).
    glm::vec2 bounds{0};
};

// Summed over all the modes of a Soak call. A game that neither finished nor was allowed to block
// appears only in games, next to its recorded failure.
struct SoakTotals {
    int games = 0;
    int finished = 0;
    int blocked = 0;
    int placements = 0;
    int passes = 0;
};

// Plays `games` games per mode, seeds from `firstSeed` on, and checks each.
void Soak(const PlayableContent& content, const std::vector<SoakMode>& modes, int games,
          uint64_t firstSeed, bool mayBlock, SoakTotals& totals) {
    // The assertion leaves only this function, not the test. The totals then stay at zero, and the
    // caller's check on the number of games fails as well.
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    SimHarness harness(content.scene);
    // Runs on across the modes instead of starting over, so each game of a call has its own seed
    // and a failure message points to a single game.
    uint64_t seed = firstSeed;
    for (const SoakMode& mode : modes) {
        HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
        settings.players = mode.players;
        settings.decks = mode.decks;
        settings.stacking = mode.stacking;
        settings.policy = mode.policy;
        if (mode.quest) settings.quest = content.content->Find<Data::Quest>(mode.quest);
        for (int g = 0; g < games; ++g, ++seed) {
            // A new audit for each game, since its counts and its confirmed cards build up; it
            // stops listening at the end of the round.
            RuleAudit audit;
            const SimGameResult r = harness.Play(settings, seed, &audit, mode.bounds);
            ++totals.games;
            totals.placements += audit.Placements();
            totals.passes += r.bot.passes;
            for (const std::string& fault : audit.Faults())
                ADD_FAILURE() << "seed " << seed << ": " << fault;
            EXPECT_EQ(r.bot.searchMismatches, 0) << "seed " << seed;
            // A blocked game is tolerated only when the caller allows it; otherwise it fails with
            // the reason the game gave, like any other that did not end.
            if (r.finished) {
                ++totals.finished;
            } else if (mayBlock && r.bot.blocked) {
                ++totals.blocked;
            } else {
                ADD_FAILURE() << "seed " << seed << ": " << r.unfinished;
            }
        }
    }
}

TEST(Soak, AThousandGamesKeepTheRules) {
    Pellmont::Logger::ScopedSwitch quiet(false);
    SoakTotals fixtures, shipped;
    const std::vector<SoakMode> fixtureModes = {
        {1, Selection::Bagwright, false, nullptr, BotPolicy::Greedy},
        {1, Selection::Both, false, nullptr, BotPolicy::Random},
        {2, Selection::Both, false, nullptr, BotPolicy::Greedy},
        {2, Selection::Bagwright, true, nullptr, BotPolicy::Random},
        {3, Selection::Bagwright, false, nullptr, BotPolicy::Greedy},
        {4, Selection::Both, true, nullptr, BotPolicy::Random},
        {1, Selection::Bagwright, false, "Swift Blade", BotPolicy::Greedy},
        {1, Selection::Bagwright, false, "Junk Hoard", BotPolicy::Random},
        {1, Selection::Bagwright, false, "Bitter Brew", BotPolicy::Greedy},
    };
    // Nine modes of 100 games take the seeds 1000 to 1899. The loaded content is a temporary that
    // lives until the call returns, so it outlasts the harness inside.
    Soak(TestSupport::LoadFixtureContent(), fixtureModes, 100, 1000, true, fixtures);

    const std::vector<SoakMode> shippedModes = {
        {1, Selection::Bagwright, false, nullptr, BotPolicy::Greedy},
        {2, Selection::Both, false, nullptr, BotPolicy::Random},
        {3, Selection::Glimmerfall, true, nullptr, BotPolicy::Random, {3, 3}},
        {1, Selection::Bagwright, false, "quest_millbrook_errand", BotPolicy::Greedy},
        {1, Selection::Bagwright, false, "quest_scrappers_pride", BotPolicy::Random},
    };
    // Five modes of 20 games take the seeds 5000 to 5099. Blocking is not allowed here: every
    // shipped game has to end.
    Soak(TestSupport::LoadShippedContent(), shippedModes, 20, 5000, false, shipped);

    // 900 and 100 games reach the thousand exactly, so dropping a mode or lowering a count fails
    // here. The bound after it works out at 810 for 900 fixture games, so at least 811 must
    // finish.
    EXPECT_GE(fixtures.games + shipped.games, 1000);
    // The test content's cards of two widths block a few starting cards; most games end.
    EXPECT_GT(fixtures.finished, fixtures.games * 9 / 10);
    EXPECT_EQ(shipped.finished, shipped.games);
    std::printf(
        "soak: %d games (%d blocked by the rules), %d placements audited, %d stories passed\n",
        fixtures.games + shipped.games, fixtures.blocked, fixtures.placements + shipped.placements,
        fixtures.passes + shipped.passes);
}

}  // namespace
