// The page's address as the game's command line: what it stands for, and a message naming the
// parameter for every part the game cannot use, with the rest left as a plain visit.
#include <gtest/gtest.h>

#include "app/bagwright/page_address.h"

namespace {

using Args = std::vector<std::string>;

TEST(PageAddress, StandsForTheGamesFlags) {
    const std::pair<const char*, Args> cases[] = {
        {"", {}},
        {"?", {}},
        {"?deal=48213", {"--seed", "48213"}},
        {"?autoplay&seed=5", {"--headless", "--autoplay", "--seed", "5"}},
        {"autoplay=1&seed=5&players=2&decks=both&stacking&bot=random",
         {"--headless", "--autoplay", "--seed", "5", "--players", "2", "--decks", "both", "--stacking", "--bot",
          "random"}},
        {"?autoplay&quest=quest_millbrook_errand", {"--headless", "--autoplay", "--quest", "quest_millbrook_errand"}},
        {"?autoplay&&quest=quest%5Fmillbrook%5ferrand&", {"--headless", "--autoplay", "--quest", "quest_millbrook_errand"}},
        {"?deal=3&reduce-motion=on", {"--seed", "3", "--reduce-motion", "on"}},
    };
    for (const auto& [query, args] : cases) {
        const App::PageArguments page = App::ArgumentsFromQuery(query);
        EXPECT_EQ(page.args, args) << query;
        EXPECT_TRUE(page.messages.empty()) << query << ": " << (page.messages.empty() ? "" : page.messages[0]);
    }
}

TEST(PageAddress, BadPartsAreNamedAndTheTitleIsShown) {
    const std::tuple<const char*, Args, const char*> cases[] = {
        {"?deal=48213&colour=red", {"--seed", "48213"}, "unknown parameter \"colour\" (expected autoplay, seed, deal"},
        {"?seed=", {}, "seed: expected a value"},
        {"?stacking=yes&autoplay", {"--headless", "--autoplay"}, "stacking: takes no value"},
        {"?deal=%zz", {}, "\"deal=%zz\" is not a well-formed parameter"},
        {"?deal=12%4", {}, "is not a well-formed parameter"},
        // A value a flag refuses spoils the whole address: the page shows the title instead.
        {"?deal=soon", {}, "seed: expected a non-negative whole number, found \"soon\""},
        {"?autoplay&players=9", {}, "players: expected a whole number from 1 to 4, found \"9\""},
        {"?players=2", {}, "players: only with autoplay"},
        {"?reduce-motion=maybe", {}, "reduce-motion: expected on or off, found \"maybe\""},
    };
    for (const auto& [query, args, message] : cases) {
        const App::PageArguments page = App::ArgumentsFromQuery(query);
        EXPECT_EQ(page.args, args) << query;
        ASSERT_FALSE(page.messages.empty()) << query;
        EXPECT_NE(page.messages[0].find(message), std::string::npos) << query << ": " << page.messages[0];
        EXPECT_EQ(page.messages[0].rfind("the page address: ", 0), 0u) << page.messages[0];
    }
}

}  // namespace
