// ItemBoxGrid: the tableau's item boxes held still for a burst of neighbour questions: each
// box's world bounds read once, bucketed by cell, and its item looked up once. A score update
// asks every visible item for its neighbours; asking this instead of the scene keeps the cost
// of the whole update in line with the number of items.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics2d/collider_grid.h"
#include "platform/physics2d/layer_mask.h"

namespace Bagwright {

class Item;

}  // namespace Bagwright

namespace Platform {
class Component;
}  // namespace Platform

namespace Bagwright {

class ItemBoxGrid {
public:
    /// Takes in every live box on `layers`, as the 2D queries see them now. Answers hold until
    /// a box moves, appears or leaves (a card laid, turned or dragged; an item taken out of
    /// play); then build again. Storage is kept between builds. A box of one of the `known`
    /// items is matched to it directly; any other box's item is looked up on its object.
    void Build(Platform::LayerMask layers, std::span<Item* const> known = {});

    const Platform::ColliderGrid& Boxes() const { return boxes; }
    /// The item on whose object box `index` lies, or null for a box of something else.
    Item* OwnerOf(uint32_t index) const { return owners[index]; }

private:
    void IndexKnown(std::span<Item* const> known);
    /// The known item that is `component`, or null.
    Item* FindKnown(const Platform::Component* component) const;

    Platform::ColliderGrid boxes;
    std::vector<Item*> owners;
    // Open addressing over the known items by their component address; empty places are null.
    std::vector<Item*> knownItems;
    int knownBits = 0;
};

}  // namespace Bagwright
