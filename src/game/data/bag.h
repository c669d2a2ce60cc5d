// Bag: the grid of a card and the items laid out on it.
#pragma once

#include <vector>

#include "game/data/bag_transform.h"
#include "game/data/cell.h"
#include "platform/scene/data_asset.h"

namespace Bagwright::Data {

class Bag final : public Platform::DataAssetOf<Bag> {
public:
    struct Fields {
        /// Columns and rows of the card's grid.
        Cell Size{3, 4};
        std::vector<BagTransform> Contents;
    };

    Bag() = default;
    Bag(std::string name, Fields fields) : fields(std::move(fields)) { SetName(std::move(name)); }

    Cell Size() const { return fields.Size; }
    const std::vector<BagTransform>& Contents() const { return fields.Contents; }

private:
    Fields fields;
};

}  // namespace Bagwright::Data
