// The command line of bagwright-sim.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/board_wizard.h"
#include "game/sim/headless_player.h"

namespace SimApp {

struct SimOptions {
    bool help = false;
    int games = 100;
    int players = 1;
    uint64_t seed = 1;
    Bagwright::BotPolicy bot = Bagwright::BotPolicy::Greedy;
    std::string quest;  // empty: ordinary games
    bool decksGiven = false;
    Bagwright::BoardWizard::DeckSelection decks = Bagwright::BoardWizard::DeckSelection::Bagwright;
    bool stacking = false;
    int candidates = Bagwright::HeadlessPlayerSettings{}.scoredCandidates;
    /// Width and height the cards' centres are kept within; 0 leaves the tableau unbounded.
    float boundsWidth = 0;
    float boundsHeight = 0;
    std::string contentDir = "content";
    std::string dataDir;  // empty: preferences and achievements in memory
    /// Each frame lasts at least this long, as in a game held to its display's rate.
    int frameMilliseconds = 0;
    bool verbose = false;
};

struct ParseResult {
    SimOptions options;
    std::vector<std::string> errors;
};

ParseResult ParseArguments(const std::vector<std::string>& args);

std::string Usage();

/// The words --decks and --bot take, for messages.
std::string DeckName(Bagwright::BoardWizard::DeckSelection decks);
std::string BotName(Bagwright::BotPolicy bot);

}  // namespace SimApp
