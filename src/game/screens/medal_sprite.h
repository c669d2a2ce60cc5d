// The picture of a quest's medal, as its authored medal pictures give it.
#pragma once

#include <string>

#include "game/data/quest.h"

namespace Bagwright {

/// The sprite of the last entry for `medal`; empty when the quest has none.
std::string MedalSpriteOf(const Data::Quest& quest, Constants::Medal medal);
/// The best medal's sprite; empty when no medal has been won.
std::string BestMedalSprite(const Data::Quest& quest);

}  // namespace Bagwright
