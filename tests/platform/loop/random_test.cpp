// The three random streams: each continues on its own whatever the others draw, and a saved
// state continues a stream exactly.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/loop/random.h"

namespace {

using Platform::Random;
using Platform::RandomState;
using Platform::RandomStream;

// A mixed run of draws, the kinds the game makes: small and wide integer ranges, floats.
std::vector<double> Draws(RandomStream& stream, int count) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) {
        // The cycle restarts with the small range on each call. Ten calls for 4 draws therefore
        // make the same requests as one call for 40, which a split at another size would not.
        switch (i % 4) {
            case 0: out.push_back(stream.Range(0, 7)); break;
            // This span is 3000000000 wide, more than a signed 32-bit integer can hold
            // (2147483647).
            case 1: out.push_back(stream.Range(-1000000000, 2000000000)); break;
            case 2: out.push_back(stream.Range(0.5f, 1.5f)); break;
            default: out.push_back(stream.Value()); break;
        }
    }
    return out;
}

struct ResumeCase {
    const char* name;
    uint64_t seed;
    int before;  // draws taken before the state is saved
};
// GoogleTest finds this overload by argument type and prints the name when a case fails, instead
// of the raw bytes of the struct.
void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class RandomResumeTest : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(RandomResumeTest, ASavedStateContinuesTheSequence) {
    const ResumeCase& c = GetParam();
    RandomStream original(c.seed);
    Draws(original, c.before);
    // Saved before the expected draws are taken, so the copy must stay put while the original
    // stream moves on.
    const RandomState saved = original.State();
    const std::vector<double> expected = Draws(original, 50);

    // Another seed and three draws put this stream somewhere else, so SetState has to replace all
    // of its state.
    RandomStream resumed(12345);
    Draws(resumed, 3);
    resumed.SetState(saved);
    EXPECT_EQ(resumed.State(), saved);
    EXPECT_EQ(Draws(resumed, 50), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomResumeTest,
                         ::testing::Values(ResumeCase{"fresh", 7, 0}, ResumeCase{"after_a_few", 7, 5},
                                           ResumeCase{"after_many", 99, 3001},
                                           ResumeCase{"seed_zero", 0, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomStreamsTest, NoStreamShiftsAnother) {
    // Each stream, drawn with the other two taking turns in between, gives what it gives alone.
    using Pick = std::function<RandomStream&()>;
    const std::vector<std::pair<const char*, Pick>> streams = {
        {"game", [] () -> RandomStream& { return Random::Game(); }},
        {"show", [] () -> RandomStream& { return Random::Show(); }},
        {"bot", [] () -> RandomStream& { return Random::Bot(); }}};
    for (const auto& [name, pick] : streams) {
        // Seed does not touch the show stream, so that one needs its own call for a known start.
        Random::Seed(41);
        Random::Show().Seed(42);
        const RandomState start = pick().State();
        const std::vector<double> alone = Draws(pick(), 40);

        // The run above has moved the stream on, so all three are set back before the mixed run.
        Random::Seed(41);
        Random::Show().Seed(42);
        pick().SetState(start);
        std::vector<double> mixed;
        for (int i = 0; i < 10; ++i) {
            // The others draw 1 value each in the first round and 10 in the last, so the
            // interference varies. Comparing addresses skips the stream under test, whose ten
            // rounds of 4 make up the 40 drawn alone.
            for (const auto& [other, otherPick] : streams)
                if (&otherPick() != &pick()) Draws(otherPick(), i + 1);
            for (double v : Draws(pick(), 4)) mixed.push_back(v);
        }
        EXPECT_EQ(mixed, alone) << name;
    }
}

TEST(RandomStreamsTest, TheGameSeedFixesTheBotButNotTheShow) {
    // Seeded first, so that the game seed on the next line has the chance to disturb it.
    Random::Show().Seed(3);
    Random::Seed(8);
    EXPECT_EQ(Random::Game().State(), (RandomState{8, 0}));
    EXPECT_EQ(Random::Bot().State(), (RandomState{Random::BotSeedFor(8), 0}));
    EXPECT_EQ(Random::Show().State(), (RandomState{3, 0})) << "a game seed leaves the show stream alone";
    EXPECT_NE(Draws(Random::Bot(), 20), Draws(Random::Game(), 20)) << "the bot does not echo the deal";
    EXPECT_NE(Random::BotSeedFor(8), Random::BotSeedFor(9));

    Random::Seed(8);
    const int viaStatic = Random::Range(0, 1000000);
    // The static draw moved the game stream on, so it is seeded again to make the second draw
    // start from the same place.
    Random::Seed(8);
    EXPECT_EQ(Random::Game().Range(0, 1000000), viaStatic) << "the static draws are the game stream";
}

}  // namespace
