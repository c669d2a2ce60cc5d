/*
 * Searches grid points against the placement rules until enough cards lie. It works through the
 * game's shared instances, so those must already exist; without them, or with no cards given, the
 * result comes back empty.
 */
#include "full_tableau.h"

#include "game/data/player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/placement_rule.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/transform.h"

namespace Bagwright {

FullTableau LayFullTableau(const std::vector<const Data::Card*>& cards, Data::Player& player, int count,
                           const std::function<void()>& step) {
    FullTableau out;
    CardFactory* factory = CardFactory::Instance();
    CardPlacement* rules = CardPlacement::Instance();
    SelectionManager* selection = SelectionManager::Instance();
    if (!factory || !rules || !selection || cards.empty()) return out;
    // So many cards need more room than the game's table.
    factory->tableauBounds = glm::vec2(0);
    factory->mixedSetsTableauBounds = glm::vec2(0);
    // The card already held is confirmed without a rules check and counts towards `count`.
    Card* card = dynamic_cast<Card*>(selection->Current());
    if (card) {
        card->FinalizePlacement();
        ++out.laid;
    }
    card = nullptr;
    size_t next = 0;
    // Four places per wanted card bound the search: for 30 cards it gives up after 120.
    for (int place = 0; out.laid < count && place < count * 4; ++place) {
        if (!card) card = factory->CreateCard(*cards[next++ % cards.size()], true);
        if (!card) return out;
        const int row = place / 8, column = place % 8;
        // Odd rows run backwards, so successive places stay close: place 7 is at (14, 0), place 8
        // at (14, 3).
        const glm::ivec2 at{row % 2 == 0 ? column * 2 : 14 - column * 2, row * 3};
        bool placed = false;
        for (int r = 0; r <= 5 && !placed; ++r) {
            for (int dy = -r; dy <= r && !placed; ++dy) {
                for (int dx = -r; dx <= r && !placed; ++dx) {
                    card->GetTransform().SetPosition(
                        {float(at.x + dx), float(at.y + dy), card->GetTransform().Position().z});
                    placed = rules->Check(*card, player) == PlacementRule::None;
                }
            }
        }
        if (!placed) continue;
        card->FinalizePlacement();
        card = nullptr;
        ++out.laid;
        if (step) step();
    }
    // A card still refused when the places run out is handed back instead of a new one.
    out.held = card ? card : factory->CreateCard(*cards[next % cards.size()], true);
    return out;
}

}  // namespace Bagwright
