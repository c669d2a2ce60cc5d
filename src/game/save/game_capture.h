// Reads the game in progress off the running managers into a SavedGame.
#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "game/save/saved_game.h"

namespace Bagwright::Save {

/// The game as the managers hold it now; none without a board or a game manager.
std::optional<SavedGame> CaptureGame();

/// Clockwise quarter turns (0 to 3) of a card lying flat on its tableau.
int QuarterTurnsOf(const glm::quat& rotation);

}  // namespace Bagwright::Save
