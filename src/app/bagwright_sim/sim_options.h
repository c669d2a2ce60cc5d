// The command line of bagwright-sim.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_flags.h"
#include "game/sim/headless_player.h"

namespace SimApp {

/// Players (1 to 8), bot, quest, decks and variant come from the shared game flags.
struct SimOptions : App::GameFlags {
    bool help = false;
    int games = 100;
    uint64_t seed = 1;
    int candidates = Bagwright::HeadlessPlayerSettings{}.scoredCandidates;
    /// Width and height the cards' centres are kept within; 0 leaves the tableau unbounded.
    float boundsWidth = 0;
    float boundsHeight = 0;
    std::string contentDir = "content";
    std::string dataDir;  // empty: preferences and achievements in memory
    /// Each frame lasts at least this long, as in a game held to its display's rate.
    int frameMilliseconds = 0;
    /// Threads the run's games are played on, each with its own scene.
    int jobs = 1;
    bool verbose = false;
};

struct ParseResult {
    SimOptions options;
    std::vector<std::string> errors;
};

ParseResult ParseArguments(const std::vector<std::string>& args);

std::string Usage();

using App::BotName;
using App::DeckName;

}  // namespace SimApp
