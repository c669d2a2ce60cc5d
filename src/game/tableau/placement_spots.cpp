/*
 * Finds legal spots by moving the real card to one lattice point after another and asking
 * CardPlacement about each pose. The range searched comes from the card's ClampPosition if it has
 * one, otherwise from the boxes of the laid cards. The number of checks grows with the area of
 * that range, so callers should not search more often than needed.
 */
#include "game/tableau/placement_spots.h"

#include <algorithm>
#include <cmath>

#include "game/data/player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/clamp_position.h"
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
        // The held card is left out should it be in the bag itself; otherwise the range would also
        // stretch around its present position.
        if (!laidBox || laid == &card) continue;
        const Platform::Bounds b = laidBox->GetBounds();
        const glm::vec2 lo = glm::vec2(b.Min) - half, hi = glm::vec2(b.Max) + half;
        // The first box sets the range and later ones widen it. When none is found, `low` and
        // `high` stay unset and must not be read.
        low = any ? glm::min(low, lo) : lo;
        high = any ? glm::max(high, hi) : hi;
        any = true;
    }
    return any;
}

}  // namespace

void FindLegalSpots(CardPlacement& rules, Card& card, const Data::Player& player, std::vector<glm::vec2>& spots) {
    spots.clear();
    // The first card may go anywhere: nothing to hint.
    if (player.CardsInBag().empty()) return;
    const CardGrid* grid = card.GetComponent<CardGrid>();
    const float pitch = grid ? grid->Pitch() : 0.0f;
    if (pitch <= 0) return;
    glm::vec2 low, high;
    if (const ClampPosition* clamp = card.GetComponent<ClampPosition>()) {
        clamp->AllowedRange(low, high);
    } else if (!ReachAroundCards(card, player, low, high)) {
        return;
    }
    const glm::vec2 shift = grid->Offset * pitch;
    // Bounds become whole lattice indices: with pitch 0.5, no shift and low -1.1, the division
    // gives -2.2 and the first index is -2. The small slack keeps a point lying right on the edge
    // when rounding turns 3 into 3.00001, which would otherwise become 4.
    const glm::vec2 first = glm::ceil((low - shift) / pitch - 1e-4f);
    const glm::vec2 last = glm::floor((high - shift) / pitch + 1e-4f);

    Platform::Transform& t = card.GetTransform();
    const glm::vec3 home = t.Position();
    for (float y = first.y; y <= last.y; ++y) {
        for (float x = first.x; x <= last.x; ++x) {
            const glm::vec2 spot = glm::vec2(x, y) * pitch + shift;
            t.SetPosition({spot.x, spot.y, home.z});
            if (rules.Check(card, player) == PlacementRule::None) spots.push_back(spot);
        }
    }
    // The search moved the live card, so it must go back before anything else reads its position.
    t.SetPosition(home);
}

}  // namespace Bagwright
