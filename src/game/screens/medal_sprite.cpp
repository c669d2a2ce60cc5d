/*
 * Finds medal pictures by scanning the quest's whole list without stopping at a match, so a later
 * duplicate replaces an earlier one; no match leaves the string empty.
 */
#include "game/screens/medal_sprite.h"

namespace Bagwright {

std::string MedalSpriteOf(const Data::Quest& quest, Constants::Medal medal) {
    std::string found;
    for (const Data::MedalSprite& entry : quest.MedalSprites()) {
        if (entry.Medal == medal) found = entry.Sprite;
    }
    return found;
}

std::string BestMedalSprite(const Data::Quest& quest) {
    const Constants::Medal best = quest.BestMedal();
    return best == Constants::Medal::None ? std::string() : MedalSpriteOf(quest, best);
}

}  // namespace Bagwright
