// CardPlacement: decides whether a card may be laid where it lies, and holds the story
// requirement the placement must satisfy. Every rule reads one overlap query of the new card's
// box, taken once per validation.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "framework/core/singleton.h"
#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/data/player.h"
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
    /// One box of the overlap set, classified once per validation.
    struct Entry {
        Platform::BoxCollider2D* box = nullptr;
        Platform::Bounds bounds;
        /// Set when the box is a card's own box.
        Card* card = nullptr;
        /// Set when the box is an item's; itemCard is the card it lies on.
        Item* item = nullptr;
        Card* itemCard = nullptr;
    };

    /// Everything one validation reads, filled by Gather.
    struct Subject {
        Card* card = nullptr;
        Platform::Bounds bounds;
        float z = 0;
    };

    bool Gather(Card& card);
    bool OverlappingCard() const;
    bool OneItemInBag() const;
    bool AllItemsCovered() const;
    bool AtLeastOneItemCovered(const Data::Player& player) const;
    bool MatchesRequirement() const;

    bool InFront(const Entry& e) const { return e.bounds.Min.z < subject.z; }
    bool Behind(const Entry& e) const { return e.bounds.Min.z > subject.z; }
    bool Within(const Entry& e) const;
    bool IsOtherCardsVisibleItem(const Entry& e) const;
    /// Whether every corner of every box of `item` rests on a card box of the overlap set
    /// (only those in front of the new card when `inFrontOnly`).
    bool RestsOnCards(const Item& item, bool inFrontOnly) const;
    /// Whether anything in the overlap set lies in front of the new card's items.
    bool AnythingInFrontOf(float z) const;

    std::optional<Data::ItemRequirement> activeRequirement;
    std::array<Platform::BoxCollider2D*, OverlapCapacity> overlapResults{};
    std::array<Entry, OverlapCapacity> entries{};
    int count = 0;
    Subject subject;
    mutable int requirementMatches = 0;
};

}  // namespace Bagwright
