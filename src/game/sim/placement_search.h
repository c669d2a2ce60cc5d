// PlacementSearch: how the headless player finds where a card may go. It reads the player's
// tableau once (card faces and visible item boxes) and the card's shape at each quarter turn,
// then judges lattice poses by the placement rules (JudgePlacement) on that snapshot, which
// costs a fraction of a real validation. CardPlacement::Check stays the judge: the player
// validates every pose it settles on before it commits, and tests compare the two pose by pose. A search lives for one
// decision; the items it points at are valid for that frame.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/item_requirement.h"
#include "game/data/player.h"
#include "game/sim/bounds_grid.h"
#include "game/tableau/placement_judge.h"
#include "game/tableau/placement_rule.h"
#include "platform/physics2d/bounds.h"

namespace Bagwright {

class Card;
class Item;

/// Where a card is tried: a lattice point (in pitches), clockwise quarter turns from upright,
/// and whether it goes under every other card instead of on top.
struct Pose {
    int x = 0;
    int y = 0;
    int turns = 0;
    bool bottom = false;

    friend bool operator==(const Pose&, const Pose&) = default;
};

/// A requirement the card may be placed under (a story option; none for starting cards) and
/// whether the layer buttons are offered with it.
struct PlacementChoice {
    const Data::ItemRequirement* requirement = nullptr;
    bool layers = false;
};

/// A pose the snapshot finds legal under at least one choice.
struct PlacementCandidate {
    Pose pose;
    /// Bit i is set when the pose is legal under choice i.
    uint32_t choices = 0;
    /// Items gained minus items buried (junk counting -1 either way), plus the neighbour pairs
    /// gained minus those lost: the cheap guess that picks which candidates are worth an exact
    /// count. Junk rules and quests are left to the count.
    int estimate = 0;
    /// Inventory items the card would bury.
    std::vector<Item*> buried;
    /// The card's own items that would lie hidden under cards in front from the start.
    std::vector<Item*> ownHidden;
};

class PlacementSearch {
public:
    /// Most choices one search tells apart (one bit each in PlacementCandidate::choices).
    static constexpr size_t MaxChoices = 32;

    /// Reads `player`'s tableau. The card lies on the player's active tableau, unplaced. Its
    /// shape at each quarter turn is read when a pose is first judged, which leaves the card
    /// upright on top at the lattice origin.
    PlacementSearch(Card& card, Data::Player& player);

    /// The poses worth judging: every turn at every lattice point where the card's face reaches
    /// over the tableau, on top and, with `layers`, at the bottom. With an empty bag every pose
    /// is alike, so only the four turns at the origin. A card that carries a ClampPosition can
    /// be dragged only within its rectangle, so lattice points outside it are left out.
    std::vector<Pose> Poses(bool layers);
    /// Every pose of Poses that is legal under at least one of `choices`; bottom poses only for
    /// choices that offer the layer buttons. The estimates are left at 0 unless `estimate`.
    std::vector<PlacementCandidate> Enumerate(const std::vector<PlacementChoice>& choices,
                                              bool estimate = true);
    /// The first rule that refuses `pose` under `choice` on the snapshot, in CardPlacement's
    /// order; None when legal.
    PlacementRule Judge(const Pose& pose, const PlacementChoice& choice);

    /// Lays the card at `pose` as a player would: quarter turns, a drag onto the lattice point
    /// and the layer button.
    void Apply(const Pose& pose);
    /// CardPlacement::Check of the card where it lies, with `choice`'s requirement active
    /// during the check (the active requirement is put back afterwards).
    PlacementRule Check(const PlacementChoice& choice);
    /// The player's total as it would be right after placing the card at the candidate's pose:
    /// the real scoring over the items that would then be visible. Lays the card there.
    int ScoreAfter(const PlacementCandidate& candidate);

    Card& TrialCard() { return card; }

private:
    struct Box {
        Platform::Bounds bounds;
        int owner = 0;  // index into items
    };
    struct TableauItem {
        Item* item = nullptr;
        const Data::Item* data = nullptr;
        bool nonJunk = false;
        bool mayBeCovered = true;
    };
    struct ShapeItem {
        Item* item = nullptr;
        bool nonJunk = false;
        std::vector<Platform::Bounds> boxes;
    };
    /// The card at one quarter turn, laid at the lattice origin.
    struct Shape {
        Platform::Bounds face;
        /// The lattice offset at this turn, in pitches.
        glm::vec2 offset{0};
        std::vector<ShapeItem> items;
        /// The items as the placement rules read them.
        std::vector<PlacementOwnItem> own;
    };
    /// What a legal pose buries (tableau items) and leaves hidden (shape items), for the estimate.
    struct Verdict {
        std::vector<int> buried;
        std::vector<int> ownHidden;
    };

    void ReadTableau();
    void EnsureShapes();
    /// Judges the card at `pose` under `requirement` by the placement rules, on the snapshot,
    /// into `seen`.
    void See(const Pose& pose, const Data::ItemRequirement* requirement, RuleOrder order);
    glm::vec3 Shift(const Pose& pose) const;

    /// Tableau items beside `box` (sharing an edge, not across a corner) into `out`.
    void Beside(const Platform::Bounds& box, std::vector<int>& out) const;
    int Estimate(const Shape& shape, glm::vec3 shift, const Verdict& verdict) const;


    Card& card;
    Data::Player& player;
    float pitch = 1.0f;
    bool bagEmpty = true;
    bool shapesRead = false;
    bool clamped = false;
    glm::vec2 clampMin{0};
    glm::vec2 clampMax{0};
    std::vector<Platform::Bounds> faces;
    Platform::Bounds tableauBounds;
    std::vector<TableauItem> items;
    std::vector<Box> boxes;
    /// For each tableau item, the tableau items beside it.
    std::vector<std::vector<int>> besides;
    BoundsGrid faceGrid;
    BoundsGrid boxGrid;
    Shape shapes[4];
    /// A depth behind every card of the tableau, where a pose at the bottom is judged.
    float bottomDepth = 0;
    // The judgement's lists, refilled for every pose; their storage stays.
    std::vector<Platform::Bounds> seenCards;
    std::vector<PlacementItemBox> seenItems;
    PlacementVerdict seen;
};

}  // namespace Bagwright
