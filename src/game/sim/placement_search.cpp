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
#include "game/tableau/item.h"
#include "platform/scene/game_object.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {

constexpr float Tol = Platform::Physics2D::EdgeTolerance;
// The covering test looks along the view axis at points this far from each corner towards the
// centre of the box (the item's own rule for "hidden everywhere").
constexpr float CornerInset = 0.2f;

// Overlap as the 2D queries see it: reaching into each other by more than the edge tolerance.
bool Overlap(const Platform::Bounds& a, const Platform::Bounds& b) {
    const glm::vec2 depth = glm::vec2(a.Extents() + b.Extents()) -
                            glm::abs(glm::vec2(a.Center()) - glm::vec2(b.Center()));
    return depth.x > Tol && depth.y > Tol;
}

// A point on a box as a ray along the view axis finds it: border included, widened by the
// edge tolerance.
bool RayHits(const Platform::Bounds& b, glm::vec2 p) {
    return p.x >= b.Min.x - Tol && p.x <= b.Max.x + Tol && p.y >= b.Min.y - Tol &&
           p.y <= b.Max.y + Tol;
}

Platform::Bounds Shifted(const Platform::Bounds& b, glm::vec3 shift) {
    return {b.Min + shift, b.Max + shift};
}

void Corners(const Platform::Bounds& b, glm::vec3 (&out)[4]) {
    out[0] = {b.Max.x, b.Max.y, 0};
    out[1] = {b.Min.x, b.Max.y, 0};
    out[2] = {b.Min.x, b.Min.y, 0};
    out[3] = {b.Max.x, b.Min.y, 0};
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
    bagEmpty = player.CardsInBag().empty();
    for (const auto& ref : player.CardsInBag()) {
        const Card* placed = dynamic_cast<const Card*>(ref.Get());
        const Platform::BoxCollider2D* face = placed ? placed->Collider() : nullptr;
        if (!face || placed == &card || !placed->GetGameObject().ActiveInHierarchy()) continue;
        faces.push_back(face->GetBounds());
    }
    for (size_t i = 0; i < faces.size(); ++i) {
        tableauBounds = i == 0 ? faces[i]
                               : Platform::Bounds{glm::min(tableauBounds.Min, faces[i].Min),
                                                  glm::max(tableauBounds.Max, faces[i].Max)};
    }
    for (const auto& ref : player.Items()) {
        Item* item = dynamic_cast<Item*>(ref.Get());
        if (!item || !item->HasData() || !item->GetGameObject().ActiveInHierarchy()) continue;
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
    }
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
    int estimate = 0;
    std::vector<int> near;
    for (size_t i = 0; i < shape.items.size(); ++i) {
        if (std::find(verdict.ownHidden.begin(), verdict.ownHidden.end(), static_cast<int>(i)) !=
            verdict.ownHidden.end())
            continue;
        const ShapeItem& own = shape.items[i];
        estimate += own.nonJunk ? 1 : -1;
        near.clear();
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
            if (!buried(t) || t > b)
                estimate -= Data::PairPoints(player, *gone.data, *items[static_cast<size_t>(t)].data);
        }
    }
    return estimate;
}

// ---- The rules on the snapshot ----------------------------------------------------------

bool PlacementSearch::OverlapsCard(const Platform::Bounds& face) const {
    return faceGrid.AnyNear(face,
                            [&](int i) { return Overlap(faces[static_cast<size_t>(i)], face); });
}

bool PlacementSearch::RestsOnCards(const ShapeItem& item, glm::vec3 shift) const {
    // Every corner of every box on some card face; a face that holds a point inside the card
    // overlaps the card, so every face may be asked. An item without cells rests on nothing.
    if (item.boxes.empty()) return false;
    for (const Platform::Bounds& local : item.boxes) {
        glm::vec3 corners[4];
        Corners(Shifted(local, shift), corners);
        for (const glm::vec3& corner : corners) {
            const bool found = faceGrid.AnyAt(glm::vec2(corner), [&](int i) {
                return BoxContainment::ContainsOrTouchesPoint(faces[static_cast<size_t>(i)],
                                                              corner);
            });
            if (!found) return false;
        }
    }
    return true;
}

bool PlacementSearch::OwnItemHidden(const ShapeItem& item, glm::vec3 shift, bool& partly) const {
    // Under every other card: covered when any box reaches under a face, hidden when the four
    // test points of every box lie under one.
    bool covered = false;
    bool hidden = true;
    for (const Platform::Bounds& local : item.boxes) {
        const Platform::Bounds b = Shifted(local, shift);
        if (faceGrid.AnyNear(b, [&](int i) { return Overlap(b, faces[static_cast<size_t>(i)]); }))
            covered = true;
        glm::vec3 corners[4];
        Corners(b, corners);
        const glm::vec2 centre(b.Center());
        for (const glm::vec3& corner : corners) {
            const glm::vec2 p = glm::mix(glm::vec2(corner), centre, CornerInset);
            if (!faceGrid.AnyAt(p,
                                [&](int i) { return RayHits(faces[static_cast<size_t>(i)], p); }))
                hidden = false;
        }
    }
    partly = covered && !hidden;
    return covered && hidden;
}

void PlacementSearch::JudgeCommon(const Pose& pose, Verdict& verdict, bool inRuleOrder) const {
    verdict.rule = PlacementRule::None;
    verdict.buried.clear();
    verdict.ownHidden.clear();
    const Shape& shape = shapes[((pose.turns % 4) + 4) % 4];
    const glm::vec3 shift = Shift(pose);
    const Platform::Bounds face = Shifted(shape.face, shift);
    std::vector<int>& under = verdict.buried;

    // Other items wholly under the card (behind it on top, in front of it at the bottom); on
    // top, one that is partly under it, or may not be covered, refuses the card.
    auto readUnder = [&](bool refuseHalf) {
        return boxGrid.AnyNear(face, [&](int i) {
            const Box& box = boxes[static_cast<size_t>(i)];
            if (!Overlap(box.bounds, face)) return false;
            const bool within = BoxContainment::IsFullyContainedBy(box.bounds, face);
            if (refuseHalf && (!within || !items[static_cast<size_t>(box.owner)].mayBeCovered))
                return true;
            if (within) AddUnique(under, box.owner);
            return false;
        });
    };
    auto nonJunkUnder = [&] {
        return std::any_of(under.begin(), under.end(),
                           [&](int i) { return items[static_cast<size_t>(i)].nonJunk; });
    };
    auto restsOnTableau = [&] {
        return std::any_of(shape.items.begin(), shape.items.end(), [&](const ShapeItem& si) {
            return si.nonJunk && RestsOnCards(si, shift);
        });
    };

    if (bagEmpty) {
        readUnder(false);
        return;
    }
    if (!OverlapsCard(face)) {
        verdict.rule = PlacementRule::OverlappingCard;
        return;
    }
    if (!pose.bottom) {
        // Both rules must hold; outside the rules' order the cheaper, more selective one goes
        // first.
        if (!inRuleOrder && readUnder(true)) {
            verdict.rule = PlacementRule::AllItemsCovered;
            return;
        }
        if (!restsOnTableau()) {
            verdict.rule = PlacementRule::OneItemInBag;
            return;
        }
        if (inRuleOrder && readUnder(true)) {
            verdict.rule = PlacementRule::AllItemsCovered;
            return;
        }
        if (player.IsPlacingStartingCards && !nonJunkUnder())
            verdict.rule = PlacementRule::AtLeastOneItemCovered;
        return;
    }

    readUnder(false);
    const bool rests = restsOnTableau();
    if (!rests && !nonJunkUnder()) {
        verdict.rule = PlacementRule::OneItemInBag;
        return;
    }
    for (size_t i = 0; i < shape.items.size(); ++i) {
        bool partly = false;
        if (OwnItemHidden(shape.items[i], shift, partly))
            verdict.ownHidden.push_back(static_cast<int>(i));
        if (partly) {
            verdict.rule = PlacementRule::AllItemsCovered;
            return;
        }
    }
    // From the bottom a starting card must lie partly under the tableau.
    if (player.IsPlacingStartingCards && !rests)
        verdict.rule = PlacementRule::AtLeastOneItemCovered;
    // Only what lies behind the card is buried by it.
    under.clear();
}

bool PlacementSearch::MatchesRequirement(const Data::ItemRequirement* requirement,
                                         const Verdict& verdict) const {
    if (!requirement || requirement->Type() == Constants::RequirementType::Have) return true;
    int matches = 0;
    for (int i : verdict.buried) {
        if (requirement->Matches(*items[static_cast<size_t>(i)].data)) ++matches;
    }
    return matches >= requirement->Amount();
}

PlacementRule PlacementSearch::Judge(const Pose& pose, const PlacementChoice& choice) {
    EnsureShapes();
    Verdict verdict;
    JudgeCommon(pose, verdict, true);
    if (verdict.rule != PlacementRule::None) return verdict.rule;
    return MatchesRequirement(choice.requirement, verdict) ? PlacementRule::None
                                                           : PlacementRule::MatchesRequirement;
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
        const int x0 = static_cast<int>(std::floor((tableauBounds.Min.x - face.Max.x) / pitch));
        const int x1 = static_cast<int>(std::ceil((tableauBounds.Max.x - face.Min.x) / pitch));
        const int y0 = static_cast<int>(std::floor((tableauBounds.Min.y - face.Max.y) / pitch));
        const int y1 = static_cast<int>(std::ceil((tableauBounds.Max.y - face.Min.y) / pitch));
        const glm::vec2 offset = shapes[turns].offset;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (clamped) {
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
    const size_t choiceCount = std::min(choices.size(), MaxChoices);
    const bool anyLayers =
        std::any_of(choices.begin(), choices.begin() + static_cast<long>(choiceCount),
                    [](const PlacementChoice& c) { return c.layers; });
    Verdict verdict;
    for (const Pose& pose : Poses(anyLayers)) {
        JudgeCommon(pose, verdict, false);
        if (verdict.rule != PlacementRule::None) continue;
        uint32_t mask = 0;
        for (size_t i = 0; i < choiceCount; ++i) {
            if (pose.bottom && !choices[i].layers) continue;
            if (MatchesRequirement(choices[i].requirement, verdict)) mask |= 1u << i;
        }
        if (!mask) continue;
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
        if (item &&
            std::find(hidden.begin(), hidden.end(), dynamic_cast<Item*>(item)) == hidden.end())
            bag.items.push_back(item);
    }
    for (const auto& ref : card.Items()) {
        Item* item = ref.Get();
        if (item && std::find(hidden.begin(), hidden.end(), item) == hidden.end())
            bag.items.push_back(item);
    }
    BuriedForCount buried(hidden);
    Data::Player counted;
    counted.Squires = player.Squires;
    counted.AddToBag(bag);
    scores->UpdatePlayerScore(counted);
    return scores->GetPlayerScore(counted).Total();
}

}  // namespace Bagwright
