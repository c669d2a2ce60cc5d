#include "game/tableau/placement_judge.h"

#include <algorithm>

#include <glm/common.hpp>

#include "game/tableau/box_containment.h"
#include "platform/physics2d/physics_2d.h"

namespace Bagwright {

namespace {

using Platform::Bounds;
constexpr float Tol = Platform::Physics2D::EdgeTolerance;
constexpr float CornerInset = BoxContainment::CornerInset;

Bounds Shifted(const Bounds& b, glm::vec3 shift) { return {b.Min + shift, b.Max + shift}; }

// As the 2D queries see an overlap: reaching into each other by more than the edge tolerance.
bool Reaches(const Bounds& a, const Bounds& b) {
    return Platform::Physics2D::AreaReachesInto(glm::vec2(a.Center()), glm::vec2(a.Extents()), b);
}

// As a look along the view axis finds a box at a point: border included, widened by the
// tolerance, and only from where the look starts.
bool Under(const Bounds& b, glm::vec2 p) {
    return b.Min.z >= BoxContainment::LookFromZ && p.x >= b.Min.x - Tol && p.x <= b.Max.x + Tol &&
           p.y >= b.Min.y - Tol && p.y <= b.Max.y + Tol;
}

void CornersOf(const Bounds& b, glm::vec3 (&out)[4]) {
    out[0] = {b.Max.x, b.Max.y, 0};
    out[1] = {b.Min.x, b.Max.y, 0};
    out[2] = {b.Min.x, b.Min.y, 0};
    out[3] = {b.Max.x, b.Min.y, 0};
}

bool NonJunk(const PlacementItemBox& box) { return box.data && box.data->Type() != Constants::ItemType::Junk; }

class Judgement {
public:
    Judgement(const PlacementView& view, PlacementVerdict& verdict)
        : v(view), out(verdict), face(Shifted(view.face, view.shift)), z(face.Min.z) {}

    // The card overlaps a card of the tableau.
    bool OverlappingCard() const { return !v.cards.empty(); }

    // A non-junk item of the card rests on the tableau, or the card slid under a visible item
    // of a card above, which lies wholly over it.
    bool OneItemInBag() const {
        for (const PlacementOwnItem& item : v.own) {
            if (item.nonJunk && RestsOnCards(item, false)) return true;
        }
        for (const PlacementItemBox& box : v.items) {
            if (NonJunk(box) && InFront(box.bounds) && Within(box.bounds)) return true;
        }
        return false;
    }

    // What the card hides lies wholly under it and may be covered.
    bool OthersCoveredWhole() const {
        return std::none_of(v.items.begin(), v.items.end(),
                            [&](const PlacementItemBox& box) { return HidesBadly(box, face); });
    }

    // None of the card's own items lies half hidden under the cards in front: wholly under
    // them, or clear of them.
    bool OwnItemsWholeOrClear() const {
        for (size_t i = 0; i < v.own.size(); ++i) {
            const PlacementOwnItem& item = v.own[i];
            if (item.boxes.empty()) continue;
            const float itemZ = item.boxes.front().Min.z + v.shift.z;
            if (!AnythingInFrontOf(itemZ)) continue;
            bool covered = false;
            bool hidden = true;
            for (const Bounds& local : item.boxes) {
                const Bounds b = Shifted(local, v.shift);
                if (!covered) covered = AnyInFront(itemZ, [&](const Bounds& over) { return Reaches(b, over); });
                if (!hidden) continue;
                glm::vec3 corners[4];
                CornersOf(b, corners);
                const glm::vec2 centre(b.Center());
                for (const glm::vec3& corner : corners) {
                    const glm::vec2 p = glm::mix(glm::vec2(corner), centre, CornerInset);
                    if (!AnyInFront(itemZ, [&](const Bounds& over) { return Under(over, p); })) {
                        hidden = false;
                        break;
                    }
                }
            }
            if (covered && !hidden) return false;
            if (covered) out.ownHidden.push_back(static_cast<int>(i));
        }
        return true;
    }

    // A starting card lies partly under the first, or hides one of its items.
    bool AtLeastOneItemCovered() const {
        if (v.bagEmpty) return true;
        for (const PlacementOwnItem& item : v.own) {
            if (item.nonJunk && RestsOnCards(item, true)) return true;
        }
        for (const PlacementItemBox& box : v.items) {
            if (NonJunk(box) && Behind(box.bounds) && Within(box.bounds)) return true;
        }
        return false;
    }

    void FindBuried() const {
        for (size_t i = 0; i < v.items.size(); ++i) {
            const PlacementItemBox& box = v.items[i];
            if (!box.data || !Behind(box.bounds) || !Within(box.bounds)) continue;
            const bool counted = std::any_of(out.buried.begin(), out.buried.end(),
                                             [&](int k) { return v.items[static_cast<size_t>(k)].item == box.item; });
            if (!counted) out.buried.push_back(static_cast<int>(i));
        }
    }

private:
    bool InFront(const Bounds& b) const { return b.Min.z < z; }
    bool Behind(const Bounds& b) const { return b.Min.z > z; }
    bool Within(const Bounds& b) const { return BoxContainment::IsFullyContainedBy(b, face); }

    // Every corner of every box of the item rests on a card (only one in front of the card when
    // `inFrontOnly`). An item without boxes rests on nothing.
    bool RestsOnCards(const PlacementOwnItem& item, bool inFrontOnly) const {
        if (item.boxes.empty()) return false;
        for (const Bounds& local : item.boxes) {
            glm::vec3 corners[4];
            CornersOf(Shifted(local, v.shift), corners);
            for (const glm::vec3& corner : corners) {
                const bool found = std::any_of(v.cards.begin(), v.cards.end(), [&](const Bounds& card) {
                    return (!inFrontOnly || InFront(card)) && BoxContainment::ContainsOrTouchesPoint(card, corner);
                });
                if (!found) return false;
            }
        }
        return true;
    }

    template <class Test>
    bool AnyInFront(float depth, Test test) const {
        for (const Bounds& card : v.cards) {
            if (card.Min.z < depth && test(card)) return true;
        }
        for (const PlacementItemBox& box : v.items) {
            if (box.bounds.Min.z < depth && test(box.bounds)) return true;
        }
        return false;
    }

    bool AnythingInFrontOf(float depth) const {
        return AnyInFront(depth, [](const Bounds&) { return true; });
    }

    const PlacementView& v;
    PlacementVerdict& out;
    const Bounds face;
    const float z;
};

}  // namespace

void JudgePlacement(const PlacementView& view, RuleOrder order, PlacementVerdict& verdict) {
    verdict.rule = PlacementRule::None;
    verdict.buried.clear();
    verdict.ownHidden.clear();
    verdict.requirementMatches = 0;
    const Judgement j(view, verdict);
    auto refuse = [&](PlacementRule rule) {
        verdict.rule = rule;
    };
    if (!view.bagEmpty) {
        if (!j.OverlappingCard()) return refuse(PlacementRule::OverlappingCard);
        if (order == RuleOrder::AnyFirst) {
            // Cheaper and more often the one that refuses.
            if (!j.OthersCoveredWhole()) return refuse(PlacementRule::AllItemsCovered);
            if (!j.OneItemInBag()) return refuse(PlacementRule::OneItemInBag);
        } else {
            if (!j.OneItemInBag()) return refuse(PlacementRule::OneItemInBag);
            if (!j.OthersCoveredWhole()) return refuse(PlacementRule::AllItemsCovered);
        }
        if (!j.OwnItemsWholeOrClear()) return refuse(PlacementRule::AllItemsCovered);
    }
    if (view.startingCard && !j.AtLeastOneItemCovered()) return refuse(PlacementRule::AtLeastOneItemCovered);
    j.FindBuried();
    if (!MeetsRequirement(view.requirement, view.items, verdict.buried, verdict.requirementMatches))
        refuse(PlacementRule::MatchesRequirement);
}

bool HidesBadly(const PlacementItemBox& box, const Platform::Bounds& face) {
    return box.data && box.bounds.Min.z > face.Min.z &&
           (!box.data->MayBeCovered() || !BoxContainment::IsFullyContainedBy(box.bounds, face));
}

bool MeetsRequirement(const Data::ItemRequirement* requirement, std::span<const PlacementItemBox> items,
                      std::span<const int> buried, int& matches) {
    matches = 0;
    if (!requirement || requirement->Type() == Constants::RequirementType::Have) return true;
    for (int k : buried) {
        if (requirement->Matches(*items[static_cast<size_t>(k)].data)) ++matches;
    }
    return matches >= requirement->Amount();
}

}  // namespace Bagwright
