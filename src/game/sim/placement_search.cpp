/*
 * Finds the poses at which a card may be laid on a player's tableau and what they would bring. The
 * constructor copies the tableau's faces and item boxes into two grids, and the first query turns
 * the real card through its four quarter turns to copy its shape; after that, poses are judged and
 * estimated on those copies alone. Apply and ScoreAfter instead move the real card and leave it
 * there, and Check judges it where it lies. The copies are not refreshed, so a search holds only
 * while the tableau stays as it was read.
 */
#include "game/sim/placement_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "game/data/pair_points.h"
#include "game/flow/score_manager.h"
#include "game/tableau/box_containment.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/clamp_position.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/placement_judge.h"
#include "game/tableau/item.h"
#include "platform/scene/game_object.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {

constexpr float Tol = Platform::Physics2D::EdgeTolerance;

// Overlap as the 2D queries see it: reaching into each other by more than the edge tolerance.
bool Overlap(const Platform::Bounds& a, const Platform::Bounds& b) {
    // Half sizes added, less the distance of the centres, is how deep the boxes reach into each
    // other on each axis; z plays no part. Unit squares with centres 0.75 apart on x and level on
    // y reach in by 0.25 and 1 and overlap; at 1 apart the x depth is 0 and they only touch.
    const glm::vec2 depth = glm::vec2(a.Extents() + b.Extents()) -
                            glm::abs(glm::vec2(a.Center()) - glm::vec2(b.Center()));
    return depth.x > Tol && depth.y > Tol;
}

Platform::Bounds Shifted(const Platform::Bounds& b, glm::vec3 shift) {
    return {b.Min + shift, b.Max + shift};
}

bool IsJunk(const Data::Item& data) {
    return data.Type() == Constants::ItemType::Junk;
}

void AddUnique(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Holds the items a placement would bury out of the 2D queries for one count, so the scoring
// sees the tableau as it would be once the card is placed; puts them back, in reverse order,
// however the count ends.
class BuriedForCount {
public:
    explicit BuriedForCount(const std::vector<Item*>& hidden) : hidden(hidden) {
        for (Item* item : hidden) item->GetGameObject().SetActive(false);
    }
    ~BuriedForCount() {
        for (auto it = hidden.rbegin(); it != hidden.rend(); ++it)
            (*it)->GetGameObject().SetActive(true);
    }
    BuriedForCount(const BuriedForCount&) = delete;
    BuriedForCount& operator=(const BuriedForCount&) = delete;

private:
    // A reference, so the list has to outlive the guard and stay unchanged while it lives: the
    // destructor switches on exactly what it then lists.
    const std::vector<Item*>& hidden;
};

// The visible items of the counted tableau, handed to a stand-in player as one bag.
class CountedBag : public IInventoryCard {
public:
    std::vector<IInventoryItem*> items;
    std::vector<IInventoryItem*> InventoryItems() const override { return items; }
};

}  // namespace

PlacementSearch::PlacementSearch(Card& card, Data::Player& player) : card(card), player(player) {
    if (const CardGrid* grid = card.GetComponent<CardGrid>()) pitch = grid->Pitch();
    if (pitch <= 0) pitch = 1.0f;
    if (const ClampPosition* clamp = card.GetComponent<ClampPosition>()) {
        const glm::vec2 half = glm::abs(clamp->boundsSize) * 0.5f + glm::vec2(Tol);
        clamped = true;
        clampMin = clamp->origin - half;
        clampMax = clamp->origin + half;
    }
    ReadTableau();
}

void PlacementSearch::ReadTableau() {
    // Taken from the bag and not from faces, so a bag whose cards are skipped below still counts
    // as filled, and a placement still needs a card to overlap.
    bagEmpty = player.CardsInBag().empty();
    for (const auto& ref : player.CardsInBag()) {
        const Card* placed = dynamic_cast<const Card*>(ref.Get());
        const Platform::BoxCollider2D* face = placed ? placed->Collider() : nullptr;
        if (!face || placed == &card || !placed->GetGameObject().ActiveInHierarchy()) continue;
        faces.push_back(face->GetBounds());
    }
    // Larger z lies farther back. One unit is added to the farthest face, so with faces reaching
    // to z 3 a card at the bottom starts at 4.
    for (const Platform::Bounds& face : faces) bottomDepth = std::max(bottomDepth, face.Max.z + 1.0f);
    for (size_t i = 0; i < faces.size(); ++i) {
        tableauBounds = i == 0 ? faces[i]
                               : Platform::Bounds{glm::min(tableauBounds.Min, faces[i].Min),
                                                  glm::max(tableauBounds.Max, faces[i].Max)};
    }
    for (const auto& ref : player.Items()) {
        Item* item = dynamic_cast<Item*>(ref.Get());
        if (!item || !item->HasData() || !item->GetGameObject().ActiveInHierarchy()) continue;
        // The item's place in this list is its name from here on: boxes carry it as owner, besides
        // is indexed by it and verdicts list buried items by it.
        const int index = static_cast<int>(items.size());
        items.push_back({item, &item->Data(), !IsJunk(item->Data()), item->Data().MayBeCovered()});
        for (const auto& box : item->Colliders()) {
            if (const Platform::BoxCollider2D* b = box.Get())
                boxes.push_back({b->GetBounds(), index});
        }
    }
    faceGrid.Build(faces, pitch);
    std::vector<Platform::Bounds> boxBounds;
    for (const Box& box : boxes) boxBounds.push_back(box.bounds);
    boxGrid.Build(boxBounds, pitch);
    // Beside searches boxGrid, so this comes after its Build. An item's boxes also find the item
    // itself, which is then taken out, leaving its neighbours on the tableau.
    besides.assign(items.size(), {});
    for (const Box& box : boxes) {
        std::vector<int>& list = besides[static_cast<size_t>(box.owner)];
        Beside(box.bounds, list);
        list.erase(std::remove(list.begin(), list.end(), box.owner), list.end());
    }
}

void PlacementSearch::EnsureShapes() {
    if (shapesRead) return;
    shapesRead = true;
    for (int turns = 0; turns < 4; ++turns) {
        // Read with the card at lattice point 0, 0, where Apply has already added the grid offset.
        // A shape is then moved by whole pitches alone, which is why Shift leaves the offset out.
        Apply(Pose{0, 0, turns, false});
        Shape& shape = shapes[turns];
        shape.face = card.Collider() ? card.Collider()->GetBounds() : Platform::Bounds{};
        if (const CardGrid* grid = card.GetComponent<CardGrid>()) shape.offset = grid->Offset;
        for (const auto& ref : card.Items()) {
            Item* item = ref.Get();
            if (!item || !item->HasData() || !item->GetGameObject().ActiveSelf()) continue;
            ShapeItem& si = shape.items.emplace_back();
            si.item = item;
            si.nonJunk = !IsJunk(item->Data());
            for (const auto& box : item->Colliders()) {
                if (const Platform::BoxCollider2D* b = box.Get())
                    si.boxes.push_back(b->GetBounds());
            }
        }
        for (const ShapeItem& si : shape.items) shape.own.push_back({si.nonJunk, si.boxes});
    }
    // Leaves the card at the default pose, not where it lay before the shapes were read; a caller
    // who needs it elsewhere has to apply that pose afterwards.
    Apply(Pose{});
}

glm::vec3 PlacementSearch::Shift(const Pose& pose) const {
    return glm::vec3(static_cast<float>(pose.x) * pitch, static_cast<float>(pose.y) * pitch, 0);
}

// ---- The estimate -------------------------------------------------------------------------

void PlacementSearch::Beside(const Platform::Bounds& box, std::vector<int>& out) const {
    // As an item finds its neighbours: its box stretched half a cell up and down, then left
    // and right.
    // One bucket walk over both stretches, each box then tested against each.
    const float reach = 0.5f * CardFactory::cellUnitSize;
    const Platform::Bounds upDown{box.Min - glm::vec3(0, reach, 0),
                                  box.Max + glm::vec3(0, reach, 0)};
    const Platform::Bounds leftRight{box.Min - glm::vec3(reach, 0, 0),
                                     box.Max + glm::vec3(reach, 0, 0)};
    const Platform::Bounds both{box.Min - glm::vec3(reach, reach, 0),
                                box.Max + glm::vec3(reach, reach, 0)};
    // Owners are added to out without clearing it, so one list can gather the neighbours of
    // several boxes. The joint box also takes in the corners, and the two tests drop what lies
    // there: with unit cells, a unit box one cell right and one up overlaps it, yet only touches
    // either stretch.
    boxGrid.AnyNear(both, [&](int i) {
        const Box& other = boxes[static_cast<size_t>(i)];
        if (Overlap(other.bounds, upDown) || Overlap(other.bounds, leftRight))
            AddUnique(out, other.owner);
        return false;
    });
}

int PlacementSearch::Estimate(const Shape& shape, glm::vec3 shift, const Verdict& verdict) const {
    auto buried = [&](int i) {
        return std::find(verdict.buried.begin(), verdict.buried.end(), i) != verdict.buried.end();
    };
    // The change the placement makes, not a total: one point up for a visible item, one down for
    // junk, plus pair points with the tableau. Two items and one junk laid over one junk, with no
    // pairs, give 2 - 1 + 1 = 2. Pairs among the card's own items are left out.
    int estimate = 0;
    std::vector<int> near;
    for (size_t i = 0; i < shape.items.size(); ++i) {
        if (std::find(verdict.ownHidden.begin(), verdict.ownHidden.end(), static_cast<int>(i)) !=
            verdict.ownHidden.end())
            continue;
        const ShapeItem& own = shape.items[i];
        estimate += own.nonJunk ? 1 : -1;
        near.clear();
        // Gathered over all boxes of the item before counting, so a neighbour beside two of them
        // pays once.
        for (const Platform::Bounds& local : own.boxes) Beside(Shifted(local, shift), near);
        for (int t : near) {
            if (!buried(t))
                estimate += Data::PairPoints(player, own.item->Data(), *items[static_cast<size_t>(t)].data);
        }
    }
    for (int b : verdict.buried) {
        const TableauItem& gone = items[static_cast<size_t>(b)];
        estimate -= gone.nonJunk ? 1 : -1;
        // Each lost pair once: with a neighbour that stays, or with a buried one of higher index.
        for (int t : besides[static_cast<size_t>(b)]) {
            // With 2 and 5 buried side by side, the pair is taken off when b is 2 and skipped when
            // b is 5.
            if (!buried(t) || t > b)
                estimate -= Data::PairPoints(player, *gone.data, *items[static_cast<size_t>(t)].data);
        }
    }
    return estimate;
}

// ---- The rules on the snapshot ----------------------------------------------------------

void PlacementSearch::See(const Pose& pose, const Data::ItemRequirement* requirement, RuleOrder order) {
    const Shape& shape = shapes[((pose.turns % 4) + 4) % 4];
    // On top the card lies in front of the tableau as its shape was read; at the bottom, behind
    // every card.
    glm::vec3 shift = Shift(pose);
    // Moves the card's nearest side to bottomDepth: with a face starting at z 0.5 and a depth of
    // 4, the shift is 3.5.
    if (pose.bottom) shift.z = bottomDepth - shape.face.Min.z;
    const Platform::Bounds face = Shifted(shape.face, shift);
    seenCards.clear();
    seenItems.clear();
    faceGrid.AnyNear(face, [&](int i) {
        if (Overlap(faces[static_cast<size_t>(i)], face)) seenCards.push_back(faces[static_cast<size_t>(i)]);
        return false;
    });
    // The rules would stop at what is found so far: no card to overlap, or, outside the rules'
    // order, the first box the card would hide badly.
    auto stop = [&](PlacementRule rule) {
        // The verdict in seen is reused from pose to pose, so an early stop empties its lists;
        // otherwise the last pose's buried items could be read as this one's.
        seen.rule = rule;
        seen.buried.clear();
        seen.ownHidden.clear();
        seen.requirementMatches = 0;
    };
    if (!bagEmpty && seenCards.empty()) return stop(PlacementRule::OverlappingCard);
    // AnyFirst only asks whether the pose is legal, so the first badly hidden box settles it.
    // AsListed has to name the broken rule that comes first in order, which needs the full list of
    // boxes.
    const bool stopEarly = !bagEmpty && order == RuleOrder::AnyFirst;
    const bool hidBadly = boxGrid.AnyNear(face, [&](int i) {
        const Box& box = boxes[static_cast<size_t>(i)];
        if (!Overlap(box.bounds, face)) return false;
        // The owner index travels as the item's id, and Enumerate turns it back into an index into
        // items.
        seenItems.push_back({box.bounds, static_cast<uintptr_t>(box.owner), items[static_cast<size_t>(box.owner)].data});
        return stopEarly && HidesBadly(seenItems.back(), face);
    });
    if (hidBadly) return stop(PlacementRule::AllItemsCovered);
    PlacementView view;
    view.face = shape.face;
    view.shift = shift;
    view.bagEmpty = bagEmpty;
    view.startingCard = player.IsPlacingStartingCards;
    view.requirement = requirement;
    view.cards = seenCards;
    view.items = seenItems;
    view.own = shape.own;
    JudgePlacement(view, order, seen);
}

PlacementRule PlacementSearch::Judge(const Pose& pose, const PlacementChoice& choice) {
    EnsureShapes();
    See(pose, choice.requirement, RuleOrder::AsListed);
    return seen.rule;
}

std::vector<Pose> PlacementSearch::Poses(bool layers) {
    EnsureShapes();
    std::vector<Pose> poses;
    for (int turns = 0; turns < 4; ++turns) {
        if (bagEmpty) {
            poses.push_back(Pose{0, 0, turns, false});
            continue;
        }
        // Lattice points whose card face reaches over the tableau's extent; the rules sort out
        // the rest.
        const Platform::Bounds& face = shapes[turns].face;
        // Rounded outwards, so no point is lost at the edges. A tableau from 0 to 6, a face from
        // -1 to 1 and a pitch of 2 give x0 = floor(-0.5) = -1 and x1 = ceil(3.5) = 4.
        const int x0 = static_cast<int>(std::floor((tableauBounds.Min.x - face.Max.x) / pitch));
        const int x1 = static_cast<int>(std::ceil((tableauBounds.Max.x - face.Min.x) / pitch));
        const int y0 = static_cast<int>(std::floor((tableauBounds.Min.y - face.Max.y) / pitch));
        const int y1 = static_cast<int>(std::ceil((tableauBounds.Max.y - face.Min.y) / pitch));
        const glm::vec2 offset = shapes[turns].offset;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (clamped) {
                    // The clamp is tested against the card's root, so this is the position Apply
                    // would set, offset included, and not the middle of the face.
                    const glm::vec2 root =
                        (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + offset) * pitch;
                    if (glm::any(glm::lessThan(root, clampMin)) ||
                        glm::any(glm::greaterThan(root, clampMax)))
                        continue;
                }
                poses.push_back(Pose{x, y, turns, false});
                if (layers) poses.push_back(Pose{x, y, turns, true});
            }
        }
    }
    return poses;
}

std::vector<PlacementCandidate> PlacementSearch::Enumerate(
    const std::vector<PlacementChoice>& choices, bool estimate) {
    std::vector<PlacementCandidate> found;
    // One bit of a uint32_t stands for each choice, hence the cap; choices past it are ignored.
    const size_t choiceCount = std::min(choices.size(), MaxChoices);
    const bool anyLayers =
        std::any_of(choices.begin(), choices.begin() + static_cast<long>(choiceCount),
                    [](const PlacementChoice& c) { return c.layers; });
    Verdict verdict;
    for (const Pose& pose : Poses(anyLayers)) {
        // The requirement is left out here, so the geometry is judged once per pose and each
        // choice then adds its own test. With choices 0 and 2 met, the mask is 1 + 4 = 5.
        See(pose, nullptr, RuleOrder::AnyFirst);
        if (seen.rule != PlacementRule::None) continue;
        uint32_t mask = 0;
        for (size_t i = 0; i < choiceCount; ++i) {
            if (pose.bottom && !choices[i].layers) continue;
            int matches = 0;
            if (MeetsRequirement(choices[i].requirement, seenItems, seen.buried, matches)) mask |= 1u << i;
        }
        if (!mask) continue;
        verdict.buried.clear();
        for (int k : seen.buried) verdict.buried.push_back(static_cast<int>(seenItems[static_cast<size_t>(k)].item));
        verdict.ownHidden = seen.ownHidden;
        PlacementCandidate& c = found.emplace_back();
        c.pose = pose;
        c.choices = mask;
        const Shape& shape = shapes[pose.turns];
        for (int i : verdict.ownHidden)
            c.ownHidden.push_back(shape.items[static_cast<size_t>(i)].item);
        for (int i : verdict.buried) c.buried.push_back(items[static_cast<size_t>(i)].item);
        if (estimate) c.estimate = Estimate(shape, Shift(pose), verdict);
    }
    return found;
}

// ---- On the real tableau -----------------------------------------------------------------

void PlacementSearch::Apply(const Pose& pose) {
    CardOrientation* orientation = card.GetComponent<CardOrientation>();
    CardGrid* grid = card.GetComponent<CardGrid>();
    const int turns = ((pose.turns % 4) + 4) % 4;
    // At most four turns, so a card that does not reach the wanted turn cannot keep the loop
    // going.
    for (int i = 0; orientation && i < 4 && orientation->QuarterTurns() != turns; ++i) orientation->Rotate(1);
    Platform::Transform& t = card.GetTransform();
    const glm::vec2 offset = grid ? grid->Offset : glm::vec2(0);
    const glm::vec2 at =
        (glm::vec2(static_cast<float>(pose.x), static_cast<float>(pose.y)) + offset) * pitch;
    t.SetPosition({at.x, at.y, t.Position().z});
    if (grid) grid->Snap();
    // The layer buttons reorder every card of the tableau, so they are pressed only when the
    // card is not already where the pose wants it.
    const InventoryOrder* order = orientation ? orientation->FindOrder() : nullptr;
    if (order) {
        if (pose.bottom && orientation->Layer() != 0) {
            orientation->MoveToBottom();
        } else if (!pose.bottom && orientation->Layer() != order->Layers() - 1) {
            orientation->MoveToTop();
        }
    }
}

PlacementRule PlacementSearch::Check(const PlacementChoice& choice) {
    CardPlacement* placement = CardPlacement::Instance();
    if (!placement) return PlacementRule::OverlappingCard;
    std::optional<Data::ItemRequirement> previous;
    // Copied, since what the pointer refers to may not survive the clear below, and put back at
    // the end so that a trial leaves the active requirement as it was.
    if (const Data::ItemRequirement* active = placement->ActiveRequirement()) previous = *active;
    placement->ClearActiveRequirement();
    if (choice.requirement) placement->SetActiveRequirement(*choice.requirement);
    const PlacementRule rule = placement->Check(card, player);
    placement->ClearActiveRequirement();
    if (previous) placement->SetActiveRequirement(*previous);
    return rule;
}

int PlacementSearch::ScoreAfter(const PlacementCandidate& candidate) {
    Apply(candidate.pose);
    ScoreManager* scores = ScoreManager::Instance();
    if (!scores) return 0;
    std::vector<Item*> hidden = candidate.buried;
    hidden.insert(hidden.end(), candidate.ownHidden.begin(), candidate.ownHidden.end());

    // A stand-in for the player holding what would be visible, in the order placing the card
    // would leave it: the inventory that stays, then the card's own items.
    CountedBag bag;
    for (const auto& ref : player.Items()) {
        IInventoryItem* item = ref.Get();
        // An entry that is no Item casts to null, is not found among the hidden ones and so stays
        // in the bag.
        if (item &&
            std::find(hidden.begin(), hidden.end(), dynamic_cast<Item*>(item)) == hidden.end())
            bag.items.push_back(item);
    }
    for (const auto& ref : card.Items()) {
        Item* item = ref.Get();
        if (item && std::find(hidden.begin(), hidden.end(), item) == hidden.end())
            bag.items.push_back(item);
    }
    // Declared after hidden, which it refers to, and alive until the total has been worked out;
    // the items are switched on again as the function returns.
    BuriedForCount buried(hidden);
    Data::Player counted;
    counted.Squires = player.Squires;
    counted.AddToBag(bag);
    scores->UpdatePlayerScore(counted);
    return scores->GetPlayerScore(counted).Total();
}

}  // namespace Bagwright
