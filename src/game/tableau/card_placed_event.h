// CardPlacedEvent: announced once for every card finally placed on a tableau.
#pragma once

#include "framework/core/event_dispatcher.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Card;

class CardPlacedEvent : public Pellmont::Events::PMEvent {
public:
    /// The placed card.
    Card* GetCard() const { return card.Get(); }

    /// A new event carrying `card`.
    static CardPlacedEvent Prepare(Card& card);

private:
    Platform::Ref<Card> card;
};

}  // namespace Bagwright
