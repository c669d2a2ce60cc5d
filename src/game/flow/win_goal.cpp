/*
 * Picks one of four fixed goals; stacking adds 5 with both decks, otherwise 3.
 */
#include "game/flow/win_goal.h"

namespace Bagwright {

int GoalScore(bool stackingVariant, BoardWizard::DeckSelection decks) {
    if (decks == BoardWizard::DeckSelection::Both) return stackingVariant ? 55 : 50;
    return stackingVariant ? 28 : 25;
}

}  // namespace Bagwright
