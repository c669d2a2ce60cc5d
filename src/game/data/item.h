// Data::Item: one kind of thing a bag can hold. Two items are the same item only when they are
// the same record; nothing compares items by content.
#pragma once

#include <string>
#include <vector>

#include "game/data/cell.h"
#include "game/data/constants.h"
#include "platform/scene/data_asset.h"

namespace Bagwright::Data {

class Item final : public Platform::DataAssetOf<Item> {
public:
    struct Fields {
        std::string DisplayName;
        Constants::ItemType Type = Constants::ItemType::None;
        /// Cells covered, relative to the anchor cell, before turning.
        std::vector<CellRect> Bounds;
        /// Content path of the picture; empty for none.
        std::string Image;
        /// How many items of its type this one counts for in inventory counts and requirements.
        int TileCount = 1;
        /// When false, no card may be laid over any of its cells.
        bool MayBeCovered = true;
    };

    Item() = default;
    Item(std::string name, Fields fields);

    const std::string& DisplayName() const { return fields.DisplayName; }
    Constants::ItemType Type() const { return fields.Type; }
    const std::vector<CellRect>& Bounds() const { return fields.Bounds; }
    const std::string& Image() const { return fields.Image; }
    int TileCount() const { return fields.TileCount; }
    bool MayBeCovered() const { return fields.MayBeCovered; }

    /// The largest right and bottom edges over the bounds, from (0, 0): the extent the picture
    /// is scaled to.
    Cell GetMaxSize() const;

private:
    Fields fields;
};

}  // namespace Bagwright::Data
