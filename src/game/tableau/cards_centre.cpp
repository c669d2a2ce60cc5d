#include "game/tableau/cards_centre.h"

#include <algorithm>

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
    ForEachCardRoot(*player, [&](glm::vec2 p) { spread.radius = std::max(spread.radius, glm::distance(p, spread.centre)); });
    return spread;
}

}  // namespace Bagwright
