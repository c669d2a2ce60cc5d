// An item's extent.
#include "game/data/item.h"

#include <algorithm>

namespace Bagwright::Data {

Item::Item(std::string name, Fields fields) : fields(std::move(fields)) { SetName(std::move(name)); }

// Bounds {0,0,1,2} and {1,1,2,1} give (3, 2): the axes are maximised separately. Without bounds it
// is (0, 0).
Cell Item::GetMaxSize() const {
    Cell size;
    for (const CellRect& r : fields.Bounds) {
        size.X = std::max(size.X, r.Right());
        size.Y = std::max(size.Y, r.Bottom());
    }
    return size;
}

}  // namespace Bagwright::Data
