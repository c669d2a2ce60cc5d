/*
 * Measures where a player's cards lie in world x and y, in two independent ways: the mean of the
 * card roots with the distance of the farthest one, and a box merged from the cards' colliders.
 * Both walk the cards in the bag, pass over entries that are not a Card, and give no answer when
 * nothing is left to measure.
 */
#include "game/tableau/cards_centre.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "game/data/player.h"
#include "game/tableau/card.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {
template <class F>
void ForEachCardRoot(const Data::Player& player, F f) {
    for (const auto& ref : player.CardsInBag()) {
        if (const Card* card = dynamic_cast<const Card*>(ref.Get())) {
            const glm::vec3 p = card->GetTransform().Position();
            f(glm::vec2(p.x, p.y));
        }
    }
}
}  // namespace

std::optional<CardsSpread> SpreadOfCards(const Data::Player* player) {
    if (!player) return std::nullopt;
    glm::vec2 sum(0);
    int n = 0;
    ForEachCardRoot(*player, [&](glm::vec2 p) {
        sum += p;
        ++n;
    });
    if (n == 0) return std::nullopt;
    CardsSpread spread;
    spread.centre = sum / float(n);
    // A second pass, because the distances need the finished mean: roots at x 0, 0 and 6 give
    // centre 2 and radius 4.
    ForEachCardRoot(*player, [&](glm::vec2 p) { spread.radius = std::max(spread.radius, glm::distance(p, spread.centre)); });
    return spread;
}

std::optional<WorldBox> BoundsOfCards(const Data::Player* player) {
    if (!player) return std::nullopt;
    std::optional<WorldBox> box;
    for (const auto& ref : player->CardsInBag()) {
        const Card* card = dynamic_cast<const Card*>(ref.Get());
        if (!card) continue;
        const glm::vec3 p = card->GetTransform().Position();
        WorldBox own{{p.x, p.y}, {p.x, p.y}};
        if (const Platform::BoxCollider2D* collider = card->Collider()) {
            const Platform::Bounds b = collider->GetBounds();
            own = {{b.Min.x, b.Min.y}, {b.Max.x, b.Max.y}};
        }
        // The first card seeds the box; starting from a zero box would stretch the result to the
        // world origin.
        if (!box) box = own;
        box->min = glm::min(box->min, own.min);
        box->max = glm::max(box->max, own.max);
    }
    return box;
}

}  // namespace Bagwright
