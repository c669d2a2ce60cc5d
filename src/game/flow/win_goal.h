// The score a solo game aims at: what the summary promises and what the win test checks. Two
// squires or both card sets make a larger tableau score, so the goal grows with them.
#pragma once

#include "game/flow/board_wizard.h"

namespace Bagwright {

int GoalScore(bool stackingVariant, BoardWizard::DeckSelection decks);

}  // namespace Bagwright
