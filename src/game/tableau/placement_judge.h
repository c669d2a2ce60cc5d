// The placement rules as one judgement over plain boxes: the card's face and its own items, and
// the other cards' faces and item boxes it reaches over, each at its depth. CardPlacement reads
// them from the scene's 2D queries for the card where it lies; the bot's search reads them from
// its snapshot of the tableau for every pose it tries. Neither holds a rule of its own.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/tableau/placement_rule.h"
#include "platform/physics2d/bounds.h"

namespace Bagwright {

/// A box of another card's item that the card reaches over.
struct PlacementItemBox {
    Platform::Bounds bounds;
    /// The item the box belongs to: the boxes of one item share it, so each item counts once.
    uintptr_t item = 0;
    /// The item's record; null for an item without one, which no rule counts.
    const Data::Item* data = nullptr;
};

/// One of the card's own items in play, with its boxes where the card lies before the shift.
struct PlacementOwnItem {
    bool nonJunk = false;
    std::span<const Platform::Bounds> boxes;
};

/// Everything one judgement reads.
struct PlacementView {
    /// The card's own box; its depth is face.Min.z (smaller lies in front).
    Platform::Bounds face;
    /// Moves the face and the own items' boxes, depth included: the pose being judged.
    glm::vec3 shift{0};
    /// The player has laid no card yet.
    bool bagEmpty = true;
    bool startingCard = false;
    const Data::ItemRequirement* requirement = nullptr;
    /// The faces of the other cards that reach into the card's face.
    std::span<const Platform::Bounds> cards;
    /// The other cards' item boxes that reach into the card's face.
    std::span<const PlacementItemBox> items;
    std::span<const PlacementOwnItem> own;
};

/// What a judgement found. Its lists keep their storage from one judgement to the next.
struct PlacementVerdict {
    PlacementRule rule = PlacementRule::None;
    /// Other items wholly under the card and behind it (each the index in `items` of its first
    /// box): what the placement buries.
    std::vector<int> buried;
    /// Own items (indices in `own`) that would lie hidden under cards in front from the start.
    std::vector<int> ownHidden;
    /// Buried items the active Use requirement counts.
    int requirementMatches = 0;
};

enum class RuleOrder {
    /// The first refusing rule is named as the rules list them.
    AsListed,
    /// Any refusing rule is named, the cheapest asked first: for a search that wants only legal
    /// or not.
    AnyFirst,
};

/// Judges the placement `view` describes into `verdict`.
void JudgePlacement(const PlacementView& view, RuleOrder order, PlacementVerdict& verdict);

/// Whether a card whose box is `face` refuses to lie over `box`: the box lies behind it and is
/// not wholly under it, or is an item that may not be covered. A search may ask this of each box
/// as it finds them, to stop at the first.
bool HidesBadly(const PlacementItemBox& box, const Platform::Bounds& face);

/// Whether the items buried (records of `view.items` at the verdict's indices) meet
/// `requirement`: always for none or Have; for Use, as many matching items as it asks.
/// `matches` gets the count.
bool MeetsRequirement(const Data::ItemRequirement* requirement, std::span<const PlacementItemBox> items,
                      std::span<const int> buried, int& matches);

}  // namespace Bagwright
