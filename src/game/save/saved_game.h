// SavedGame: a game in progress as plain data, everything needed to go on exactly where it was
// left: the setup, the cards in order, every player's squires and tableau, where the flow
// stood and the state of the streams that decide the game. Records are held by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/constants.h"
#include "game/flow/board_wizard.h"
#include "game/data/game_state.h"
#include "platform/loop/random.h"

namespace Bagwright::Save {

/// Raised whenever the record's meaning changes; a newer file is refused, not guessed at.
/// Version 1 had no morph runes: its runes all stand unassigned. Before version 3 the deal's
/// number was not written; it is the game stream's seed. A game without its id is given a new one.
inline constexpr int SavedGameVersion = 3;

/// The most raw draws a saved stream may have given. A whole four-player game draws some ten
/// thousand from the bot's stream and under a hundred from the game's; a stream is continued by
/// drawing its count again, so a count far past any game is damage, not a game.
inline constexpr uint64_t MaxStreamDraws = uint64_t{1} << 22;

struct SavedSetup {
    int players = 1;
    BoardWizard::DeckSelection decks = BoardWizard::DeckSelection::Bagwright;
    /// The authored decks the game's deck was made from (empty for a quest, which has its own).
    std::vector<std::string> sourceDecks;
    bool stacking = false;
    /// The authored quest; empty in ordinary games.
    std::string quest;
    /// The deal's number, which deals the same game again.
    uint64_t deal = 0;
    /// The game's own id, by which its end is counted once (0: none was saved).
    uint64_t game = 0;
    bool operator==(const SavedSetup&) const = default;
};

/// A card laid for good: where its centre lies, its clockwise quarter turns and its layer
/// (0 is the bottom of the player's tableau).
struct SavedCard {
    std::string card;
    float x = 0;
    float y = 0;
    int turns = 0;
    int layer = 0;
    bool operator==(const SavedCard&) const = default;
};

/// A morph rune given its choice on the rune screen: the item `item` (in the card's bag order,
/// counting only the items it lays) of the player's card `card` (in the order laid) became
/// `chosen`. A rune kept as a rune names itself and carries the marker that it has been asked;
/// a rune not yet asked has no entry.
struct SavedRune {
    int card = 0;
    int item = 0;
    std::string chosen;
    bool operator==(const SavedRune&) const = default;
};

struct SavedPlayer {
    std::vector<std::string> squires;
    /// Still to be placed, first one first.
    std::vector<std::string> startingCards;
    bool placingStartingCards = false;
    /// A starting card already taken and held for placing; empty when none.
    std::string held;
    /// In the order laid.
    std::vector<SavedCard> cards;
    std::vector<SavedRune> runes;
    bool operator==(const SavedPlayer&) const = default;
};

struct SavedRequirement {
    Constants::RequirementType type = Constants::RequirementType::Use;
    int amount = 0;
    std::vector<Constants::ItemType> including;
    std::vector<Constants::ItemType> excluding;
    std::vector<std::string> excludingItems;
    bool operator==(const SavedRequirement&) const = default;
};

struct SavedGame {
    SavedSetup setup;
    GameState state = GameState::Setup;
    GameState lastState = GameState::Setup;
    GameState nextTurnState = GameState::Startup;
    bool playerSetup = false;
    int activePlayer = 0;
    /// The quest's count of turns played (turn-count quests).
    int questTurns = 0;
    /// Top first.
    std::vector<std::string> deck;
    /// Bottom first, so the last is the top.
    std::vector<std::string> leftLoot;
    std::vector<std::string> rightLoot;
    std::vector<SavedPlayer> players;
    std::optional<SavedRequirement> requirement;
    Platform::RandomState gameStream;
    Platform::RandomState botStream;
    bool operator==(const SavedGame&) const = default;
};

}  // namespace Bagwright::Save
