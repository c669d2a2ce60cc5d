// The cards left in the board's deck, as a scoreboard; −1 before there is a deck.
#pragma once

#include "framework/presentation/scoreboard.h"

namespace Bagwright {

class UICardsLeft : public Pellmont::UI::Scoreboard<int> {
public:
    int Value() const override;
};

}  // namespace Bagwright
