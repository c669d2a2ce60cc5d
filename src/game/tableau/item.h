// Item: one in-play item on a tableau card, built from a Data::Item. It answers the three
// questions the rules rest on: whether anything lies over it, whether it is hidden everywhere,
// and which items touch it side by side. All three are 2D queries over the item's boxes.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/inventory_item.h"
#include "game/data/item.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Card;
class ItemBoxGrid;

class Item final : public Pellmont::PMBehaviour, public IInventoryItem {
public:
    /// Colliders one covering query sees per box. Every collider on the tableau can overlap a
    /// box in a deep pile, so this is sized well past any tableau the game builds; a query that
    /// fills it is reported rather than silently trusted.
    static constexpr size_t OverlapCapacity = 256;

    /// The authored item; set by the factory right after the component is added.
    const Data::Item& Data() const override { return *data; }
    bool HasData() const { return static_cast<bool>(data); }
    void SetData(const Data::Item& item) { data = &item; }
    /// Shows `record` from now on, in the rules and in its picture (fitted to its cell).
    void ShowAs(const Data::Item& record);

    /// A morph rune's choice: set once the rune has been offered its choice and is still a rune
    /// (kept), cleared when it was turned into an item.
    bool MorphChosen() const { return morphChosen; }
    void SetMorphChosen(bool chosen) { morphChosen = chosen; }
    operator const Data::Item&() const { return Data(); }

    /// Every box collider on the item's own object; empty for screen items.
    const std::vector<Platform::Ref<Platform::BoxCollider2D>>& Colliders() const { return colliders; }
    /// Reads the boxes from the item's object. Runs before the item's first frame; the factory
    /// also calls it once it has added the boxes, so a card can be checked in the frame it is
    /// made.
    void GatherColliders();

    /// True as soon as anything lies in front of one of the item's boxes: the face or an item
    /// of a higher card. An item without boxes is never covered.
    bool IsCovered() const override;
    /// True when every box is hidden at four points a fifth of the way in from its corners, as
    /// seen along the view axis. An item without boxes is fully covered.
    bool IsFullyCovered() const;
    /// Every other active item with a box that shares an edge with one of this item's cells,
    /// each once, in the order found. Diagonal neighbours do not count; items of the same card
    /// do. Neighbours are looked for on the physics layer of this item's boxes, where the factory
    /// puts every item box.
    std::vector<Item*> GetAdjacentItems() const;
    /// The same neighbours in the same order, asked of `grid` rather than of the scene, and
    /// appended to `out`. The grid must have been built since any box last moved, appeared or
    /// left; a box on a layer the grid does not cover is asked of the scene.
    void GetAdjacentItems(const ItemBoxGrid& grid, std::vector<Item*>& out) const;

    /// Takes a covered item out of play: its object is deactivated, so it is neither drawn nor
    /// found by any later query.
    void Deactivate() override;

    /// The card the item lies on (its nearest ancestor with a Card), or null.
    Card* GetCard() const;

protected:
    void OnFirstFrame() override;

private:
    Platform::Ref<const Data::Item> data;
    std::vector<Platform::Ref<Platform::BoxCollider2D>> colliders;
    bool morphChosen = false;
};

}  // namespace Bagwright
