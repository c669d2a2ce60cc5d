// The saved game as JSON text: written with its version, read back strictly. A file that is
// not a saved game of this version says which field is wrong and what was expected there.
#pragma once

#include <string>
#include <string_view>

#include "game/save/saved_game.h"

namespace Bagwright::Save {

std::string WriteSavedGameJson(const SavedGame& game);

/// False, with `error` naming the field and what it should hold, for text that is no saved game
/// of a version this program knows. `game` is only filled on success.
bool ReadSavedGameJson(std::string_view text, SavedGame& game, std::string& error);

}  // namespace Bagwright::Save
