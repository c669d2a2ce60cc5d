// The cells a placed item covers once turned.
#include "game/data/bag_transform.h"

namespace Bagwright::Data {

Cell BagTransform::TurnOffset(Cell offset, Constants::ItemOrientation orientation) {
    using enum Constants::ItemOrientation;
    switch (orientation) {
        // Turns are about the anchor at {0, 0}: an offset of {2, 1} becomes {-1, 2} here, {-2, -1}
        // at OneEighty and {1, -2} at TwoSeventy.
        case Ninety: return {-offset.Y, offset.X};
        case OneEighty: return {-offset.X, -offset.Y};
        case TwoSeventy: return {offset.Y, -offset.X};
        case Zero: break;
    }
    return offset;
}

std::vector<Cell> BagTransform::Cells() const {
    std::vector<Cell> cells;
    const Data::Item* placed = item.Get();
    if (!placed) return cells;
    for (const CellRect& r : placed->Bounds()) {
        for (int y = r.Y; y < r.Bottom(); ++y) {
            for (int x = r.X; x < r.Right(); ++x) {
                // Turning must come before moving, or the item would swing about the card's
                // origin: offset {1, 0} at Ninety with Position {3, 2} lands on {3, 3}.
                Cell turned = TurnOffset({x, y}, Orientation);
                cells.push_back({Position.X + turned.X, Position.Y + turned.Y});
            }
        }
    }
    return cells;
}

}  // namespace Bagwright::Data
