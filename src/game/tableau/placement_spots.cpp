/*
 * Looks for legal placements by moving the card itself over the lattice, asking the placement
 * rules at each point and then putting it back. One scan serves both uses: collecting every legal
 * spot, or stopping at the first. The pose search runs that scan for each quarter turn and, when
 * layers are offered, at two depths; for a card not yet taken, a trial card goes through the same
 * search under a swapped requirement. Card and rules are shared state, so what a search changes is
 * restored before it returns.
 */
#include "game/tableau/placement_spots.h"

#include <algorithm>
#include <cmath>

#include <optional>

#include "game/data/constants.h"
#include "game/data/item_requirement.h"
#include "game/data/player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_discard.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/clamp_position.h"
#include "game/tableau/inventory_order.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {

// The laid cards' boxes, widened by the held card's half size: every centre from which the card
// could touch one of them.
bool ReachAroundCards(const Card& card, const Data::Player& player, glm::vec2& low, glm::vec2& high) {
    const Platform::BoxCollider2D* box = card.Collider();
    if (!box) return false;
    const Platform::Bounds own = box->GetBounds();
    const glm::vec2 half = (glm::vec2(own.Max) - glm::vec2(own.Min)) * 0.5f;
    bool any = false;
    for (const auto& ref : player.CardsInBag()) {
        const Card* laid = dynamic_cast<const Card*>(ref.Get());
        const Platform::BoxCollider2D* laidBox = laid ? laid->Collider() : nullptr;
        if (!laidBox || laid == &card) continue;
        const Platform::Bounds b = laidBox->GetBounds();
        // Half a card is added on each side: a laid card from -1 to 1 and a held card 2 wide allow
        // centres from -2 to 2.
        const glm::vec2 lo = glm::vec2(b.Min) - half, hi = glm::vec2(b.Max) + half;
        // The first box seeds the range, because the caller passes low and high unset.
        low = any ? glm::min(low, lo) : lo;
        high = any ? glm::max(high, hi) : hi;
        any = true;
    }
    return any;
}

// Calls `found` with each legal lattice point for the card as it is turned and layered now,
// until it returns true; returns whether it did.
template <class Found>
bool SearchLattice(CardPlacement& rules, Card& card, const Data::Player& player, Found&& found) {
    // The first card may go anywhere: no lattice to search.
    if (player.CardsInBag().empty()) return false;
    const CardGrid* grid = card.GetComponent<CardGrid>();
    const float pitch = grid ? grid->Pitch() : 0.0f;
    // Also catches a card without a grid, whose pitch reads as 0, so the grid can be used and
    // divided by below.
    if (pitch <= 0) return false;
    glm::vec2 low, high;
    if (const ClampPosition* clamp = card.GetComponent<ClampPosition>()) {
        clamp->AllowedRange(low, high);
    } else if (!ReachAroundCards(card, player, low, high)) {
        return false;
    }
    const glm::vec2 shift = grid->Offset * pitch;
    // Lattice indices, not positions. With pitch 0.5, shift 0.25 and a range of -1 to 1, the
    // indices run from -2 to 1, giving spots from -0.75 to 0.75. The small tolerance keeps a point
    // lying on the border from being lost to float rounding.
    const glm::vec2 first = glm::ceil((low - shift) / pitch - 1e-4f);
    const glm::vec2 last = glm::floor((high - shift) / pitch + 1e-4f);

    Platform::Transform& t = card.GetTransform();
    const glm::vec3 home = t.Position();
    bool stopped = false;
    for (float y = first.y; y <= last.y && !stopped; ++y) {
        for (float x = first.x; x <= last.x && !stopped; ++x) {
            const glm::vec2 spot = glm::vec2(x, y) * pitch + shift;
            // The depth stays as the caller set it, which is how the pose search chooses a layer.
            t.SetPosition({spot.x, spot.y, home.z});
            if (rules.Check(card, player) == PlacementRule::None) stopped = found(spot);
        }
    }
    t.SetPosition(home);
    return stopped;
}

bool Owns(const Data::Player& player, const Data::Item* item) {
    if (!item) return false;
    // Compares record addresses, so a separate record with equal contents does not count as owned.
    return std::any_of(player.Items().begin(), player.Items().end(),
                       [&](const auto& ref) { return ref && &ref->Data() == item; });
}

}  // namespace

void FindLegalSpots(CardPlacement& rules, Card& card, const Data::Player& player, std::vector<glm::vec2>& spots) {
    spots.clear();
    SearchLattice(rules, card, player, [&](glm::vec2 spot) {
        spots.push_back(spot);
        // Returning false keeps the scan going to the last point.
        return false;
    });
}

bool LayersOffered(const Data::ItemRequirement* requirement, const Data::Player& player, const Data::Item* hideRune) {
    if (player.CardsInBag().empty()) return false;
    if (player.IsPlacingStartingCards) return true;
    return requirement && requirement->Type() == Constants::RequirementType::Have && Owns(player, hideRune);
}

bool LayersOffered(const CardPlacement& rules, const Data::Player& player) {
    return LayersOffered(rules.ActiveRequirement(), player, rules.hideRune.Get());
}

bool HasLegalPose(CardPlacement& rules, Card& card, const Data::Player& player) {
    Platform::Transform& t = card.GetTransform();
    CardOrientation* orientation = card.GetComponent<CardOrientation>();
    CardGrid* grid = card.GetComponent<CardGrid>();
    const glm::vec3 home = t.Position();
    const int turned = orientation ? orientation->QuarterTurns() : 0;
    const glm::vec2 offset = grid ? grid->Offset : glm::vec2(0);

    // Each layer is tried by depth alone: just in front of the top card or just behind the
    // bottom one is what the layer buttons give, seen by the rules, without reordering the
    // other cards.
    std::vector<float> depths;
    const InventoryOrder* order = orientation ? orientation->FindOrder() : nullptr;
    if (order && LayersOffered(rules, player)) {
        // Smaller z lies in front, so the top is tried first: with a layer depth of 0.1 and 3
        // layers, the depths are -0.3 and 0.1.
        depths = {-orientation->layerDepth * static_cast<float>(order->Layers()), orientation->layerDepth};
    } else {
        depths = {home.z};
    }
    bool legal = false;
    const bool empty = player.CardsInBag().empty();
    for (size_t d = 0; d < depths.size() && !legal; ++d) {
        for (int turns = 0; turns < 4 && !legal; ++turns) {
            t.SetPosition({home.x, home.y, depths[d]});
            // The lattice scan reports false on an empty tableau, so the first card is checked
            // once per turn where it lies.
            legal = empty ? rules.Check(card, player) == PlacementRule::None
                          : SearchLattice(rules, card, player, [](glm::vec2) { return true; });
            if (!orientation) break;
            // No turn follows a success. Four failures bring the card round to its starting turn,
            // ready for the next depth.
            if (!legal) orientation->TurnQuietly(1);
        }
    }
    // The turn goes back first, then offset and position, so their saved values stand whatever
    // turning did to them.
    if (orientation) orientation->TurnQuietlyTo(turned);
    if (grid) grid->Offset = offset;
    t.SetPosition(home);
    return legal;
}

bool HasLegalPose(CardPlacement& rules, const Data::Card& card, const Data::ItemRequirement* requirement,
                  const Data::Player& player) {
    CardFactory* factory = CardFactory::Instance();
    if (!factory) return true;
    std::optional<Data::ItemRequirement> previous;
    // Copied by value, so putting it back does not rely on a pointer obtained before the rules are
    // cleared.
    if (const Data::ItemRequirement* active = rules.ActiveRequirement()) previous = *active;
    rules.ClearActiveRequirement();
    if (requirement) rules.SetActiveRequirement(*requirement);
    bool legal = true;
    // If no trial card is made, the answer stays true, as it does without a factory.
    if (Card* trial = factory->CreateCard(card, false)) {
        legal = HasLegalPose(rules, *trial, player);
        Discard(*trial);
    }
    rules.ClearActiveRequirement();
    if (previous) rules.SetActiveRequirement(*previous);
    return legal;
}

}  // namespace Bagwright
