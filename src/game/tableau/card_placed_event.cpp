#include "game/tableau/card_placed_event.h"

#include "game/tableau/card.h"

namespace Bagwright {

CardPlacedEvent CardPlacedEvent::Prepare(Card& card) {
    CardPlacedEvent e;
    e.card = &card;
    return e;
}

}  // namespace Bagwright
