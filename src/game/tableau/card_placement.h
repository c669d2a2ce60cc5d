// CardPlacement: decides whether a card may be laid where it lies, and holds the story
// requirement the placement must satisfy. One overlap query of the new card's box, taken once
// per validation, is read into the boxes the placement rules judge (JudgePlacement).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/data/player.h"
#include "game/tableau/placement_judge.h"
#include "game/tableau/placement_rule.h"
#include "platform/physics2d/bounds.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Card;
class Item;

class CardPlacement : public Pellmont::SingletonMB<CardPlacement> {
public:
    /// Boxes one validation sees. Sized well past the densest tableau so the rules never miss
    /// a box; a validation that fills it is reported.
    static constexpr size_t OverlapCapacity = 256;

    /// Authored: the hide rune item (the placement controls read it; the rules do not).
    Platform::Ref<const Data::Item> hideRune;
    /// Authored: keep an authored requirement active at start (a test set-up).
    bool injectRequirement = false;

    /// The requirement the placement must satisfy, or null.
    const Data::ItemRequirement* ActiveRequirement() const;
    /// Makes `requirement` active; one already active is replaced after a warning.
    void SetActiveRequirement(const Data::ItemRequirement& requirement);
    void ClearActiveRequirement();

    /// Whether `card` may be placed where it lies, for the turn manager's active player.
    bool Validate(Card& card);
    /// Whether `card` may be placed where it lies on `player`'s tableau.
    bool Validate(Card& card, const Data::Player& player);
    /// The first rule that refuses the placement, or PlacementRule::None when it is legal.
    PlacementRule Check(Card& card, const Data::Player& player);
    /// How many items the last check found covered that the active Use requirement counts.
    int RequirementMatches() const { return requirementMatches; }

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }
    void SafeInitialize() override;

private:
    /// Reads what the card overlaps into the view's lists; false when the card has no box.
    bool Gather(Card& card, const Data::Player& player);

    std::optional<Data::ItemRequirement> activeRequirement;
    std::array<Platform::BoxCollider2D*, OverlapCapacity> overlapResults{};
    // The judgement's lists, refilled by every check; their storage stays.
    std::vector<Platform::Bounds> cardFaces;
    std::vector<PlacementItemBox> itemBoxes;
    std::vector<Platform::Bounds> ownBoxes;
    std::vector<PlacementOwnItem> ownItems;
    PlacementView view;
    PlacementVerdict verdict;
    int requirementMatches = 0;
};

}  // namespace Bagwright
