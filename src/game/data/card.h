// Data::Card: a story while it tops the deck, a bag of loot once it lies on a pile.
#pragma once

#include "game/data/bag.h"
#include "game/data/constants.h"
#include "game/data/story.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

class Card final : public Platform::DataAssetOf<Card> {
public:
    struct Fields {
        Constants::Set Set = Constants::Set::BagwrightBase;
        Platform::Ref<const Data::Story> Story;
        Platform::Ref<const Data::Bag> Bag;
    };

    Card() = default;
    Card(std::string name, Fields fields) : fields(std::move(fields)) { SetName(std::move(name)); }

    Constants::Set Set() const { return fields.Set; }
    const Data::Story* Story() const { return fields.Story.Get(); }
    const Data::Bag* Bag() const { return fields.Bag.Get(); }

private:
    Fields fields;
};

}  // namespace Bagwright::Data
