#include "game/flow/tableau_neighbours.h"

#include "game/flow/player_score.h"
#include "game/tableau/item.h"

namespace Bagwright {

void TableauNeighbours::Read(const Data::Player& player) {
    PlayerScore::InventoryItems(player, items);
    if (neighbours.size() < items.size()) neighbours.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) neighbours[i] = items[i]->GetAdjacentItems();
}

}  // namespace Bagwright
