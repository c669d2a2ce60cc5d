// CardPlacedEvent: announced once for every card finally placed on a tableau.
#pragma once

#include "framework/core/event_dispatcher.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Card;
namespace Data {
class Player;
}

class CardPlacedEvent : public Pellmont::Events::PMEvent {
public:
    /// The placed card.
    Card* GetCard() const { return card.Get(); }
    /// The player on whose tableau it was placed.
    Data::Player* GetPlayer() const { return player.Get(); }

    /// A new event carrying `card` and `player`.
    static CardPlacedEvent Prepare(Card& card, Data::Player& player);

private:
    Platform::Ref<Card> card;
    Platform::Ref<Data::Player> player;
};

}  // namespace Bagwright
