// BagTransform: one item placed in a bag, at a cell of the card and turned in quarter turns
// about its anchor cell.
#pragma once

#include <vector>

#include "game/data/cell.h"
#include "game/data/constants.h"
#include "game/data/item.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

class BagTransform {
public:
    explicit BagTransform(const Data::Item& item) : item(&item) {}
    BagTransform(const Data::Item& item, Cell position, Constants::ItemOrientation orientation)
        : Position(position), Orientation(orientation), item(&item) {}

    /// The placed item; null only once its content is gone.
    const Data::Item* Item() const { return item.Get(); }
    /// The card cell holding the item's anchor cell.
    Cell Position;
    Constants::ItemOrientation Orientation = Constants::ItemOrientation::Zero;

    /// Orientation × 90, in degrees.
    float OrientationAngle() const { return static_cast<float>(static_cast<int>(Orientation)) * 90.0f; }

    /// The card cells the item covers: every cell of its bounds, turned clockwise about the
    /// anchor by the orientation and moved to Position. Empty once the item is gone.
    std::vector<Cell> Cells() const;

    /// Where a cell at `offset` from the anchor lands after turning by `orientation`.
    static Cell TurnOffset(Cell offset, Constants::ItemOrientation orientation);

private:
    Platform::Ref<const Data::Item> item;
};

}  // namespace Bagwright::Data
