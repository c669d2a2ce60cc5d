/*
 * Builds an event that refers to the given card and player, leaving dispatch to the caller.
 */
#include "game/tableau/card_placed_event.h"

#include "game/data/player.h"
#include "game/tableau/card.h"

namespace Bagwright {

CardPlacedEvent CardPlacedEvent::Prepare(Card& card, Data::Player& player) {
    CardPlacedEvent e;
    e.card = &card;
    e.player = &player;
    return e;
}

}  // namespace Bagwright
