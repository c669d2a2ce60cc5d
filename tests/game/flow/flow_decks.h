// Decks of plain numbered cards for the board tests: the cards carry only a name, which is
// all the board looks at.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/data/card.h"
#include "game/data/deck.h"
#include "platform/scene/ref.h"

namespace TestSupport {

class FlowDecks {
public:
    /// A deck named `name` of `count` new cards of `set` named "<name>_0", "<name>_1", ...
    Bagwright::Data::Deck& Make(const std::string& name, int count,
                                Bagwright::Constants::Set set = Bagwright::Constants::Set::BagwrightBase) {
        std::deque<Platform::Ref<const Bagwright::Data::Card>> cards;
        for (int i = 0; i < count; ++i) {
            Bagwright::Data::Card::Fields fields;
            fields.Set = set;
            this->cards.push_back(std::make_unique<Bagwright::Data::Card>(name + "_" + std::to_string(i), fields));
            cards.emplace_back(this->cards.back().get());
        }
        decks.push_back(std::make_unique<Bagwright::Data::Deck>(name, std::move(cards)));
        return *decks.back();
    }

    /// The names of the deck's cards from the top.
    static std::vector<std::string> Names(const Bagwright::Data::Deck& deck) {
        std::vector<std::string> names;
        for (const auto& card : deck.Cards()) names.push_back(card ? card->GetName() : "<gone>");
        return names;
    }

private:
    std::vector<std::unique_ptr<Bagwright::Data::Card>> cards;
    std::vector<std::unique_ptr<Bagwright::Data::Deck>> decks;
};

}  // namespace TestSupport
