// The flags that say which game to play, shared by the simulator and the game's autoplay so the
// two read a command line alike: --bot, --decks, --quest and --stacking.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"
#include "game/flow/board_wizard.h"
#include "game/sim/bot_choices.h"

namespace App {

struct GameFlags {
    int players = 1;
    Bagwright::BotPolicy bot = Bagwright::BotPolicy::Greedy;
    std::string quest;  // empty: an ordinary game
    bool decksGiven = false;
    Bagwright::BoardWizard::DeckSelection decks = Bagwright::BoardWizard::DeckSelection::Bagwright;
    bool stacking = false;
};

inline std::string DeckName(Bagwright::BoardWizard::DeckSelection decks) {
    using Selection = Bagwright::BoardWizard::DeckSelection;
    switch (decks) {
        case Selection::Bagwright: return "base";
        case Selection::Glimmerfall: return "expansion";
        case Selection::Both: return "both";
    }
    return "?";
}

inline std::string BotName(Bagwright::BotPolicy bot) { return bot == Bagwright::BotPolicy::Greedy ? "greedy" : "random"; }

/// Reads the flag at `i` (and its value, moving `i` onto it) when it is one of these; false
/// when it is another flag.
inline bool ReadGameFlag(const std::vector<std::string>& args, size_t& i, GameFlags& o, std::vector<std::string>& errors) {
    using Selection = Bagwright::BoardWizard::DeckSelection;
    const std::string& a = args[i];
    if (a == "--stacking") {
        o.stacking = true;
    } else if (a == "--quest") {
        if (const std::string* v = FlagValue(args, i, a, errors)) {
            o.quest = *v;
            if (v->empty()) errors.push_back("--quest: expected a quest's name, found an empty one");
        }
    } else if (a == "--bot") {
        if (const std::string* v = FlagValue(args, i, a, errors)) {
            if (*v == "greedy") {
                o.bot = Bagwright::BotPolicy::Greedy;
            } else if (*v == "random") {
                o.bot = Bagwright::BotPolicy::Random;
            } else {
                errors.push_back("--bot: expected greedy or random, found \"" + *v + "\"");
            }
        }
    } else if (a == "--decks") {
        if (const std::string* v = FlagValue(args, i, a, errors)) {
            o.decksGiven = true;
            if (*v == "base") {
                o.decks = Selection::Bagwright;
            } else if (*v == "expansion") {
                o.decks = Selection::Glimmerfall;
            } else if (*v == "both") {
                o.decks = Selection::Both;
            } else {
                errors.push_back("--decks: expected base, expansion or both, found \"" + *v + "\"");
            }
        }
    } else {
        return false;
    }
    return true;
}

/// A quest is the campaign's solo game with its own deck and the single squire.
inline void CheckGameFlags(const GameFlags& o, std::vector<std::string>& errors) {
    if (o.quest.empty()) return;
    if (o.players != 1) errors.push_back("--quest: quests are played solo; leave out --players or give 1");
    if (o.decksGiven) errors.push_back("--quest: a quest plays its own deck; leave out --decks");
    if (o.stacking) errors.push_back("--quest: a quest is played with a single squire; leave out --stacking");
}

}  // namespace App
