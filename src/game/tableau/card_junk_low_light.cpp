/*
 * Switches a card's junk markers to match its bag: the overlays are all hidden first, then one is
 * shown for the position of each junk item. Repeated calls therefore leave no marker from an
 * earlier bag, and a card without a bag shows none.
 */
#include "game/tableau/card_junk_low_light.h"

#include <string>

#include "platform/log/log.h"

namespace Bagwright {

void CardJunkLowLight::UpdateLowLightsFromCard(const Data::Card& card) {
    for (const auto& overlay : lowlights) {
        if (Platform::SpriteRenderer* r = overlay.Get()) r->SetEnabled(false);
    }
    const Data::Bag* bag = card.Bag();
    if (!bag) return;
    for (const Data::BagTransform& placement : bag->Contents()) {
        const Data::Item* item = placement.Item();
        if (!item || item->Type() != Constants::ItemType::Junk) continue;
        const int index = placement.Position.X + Columns * placement.Position.Y;
        // The column is checked apart from the index: x = 3, y = 0 gives 3, a valid entry that
        // belongs to cell (0, 1). A real cell such as (1, 2) gives 1 + 3 * 2 = 7.
        const bool inGrid = placement.Position.X >= 0 && placement.Position.X < Columns && index >= 0 &&
                            index < static_cast<int>(lowlights.size());
        if (!inGrid) {
            Platform::Log::Error("Card \"" + card.GetName() + "\": junk item \"" + item->GetName() + "\" at cell (" +
                                     std::to_string(placement.Position.X) + ", " +
                                     std::to_string(placement.Position.Y) + ") has no low-light overlay; expected a cell of a " +
                                     std::to_string(Columns) + "-column grid with " +
                                     std::to_string(lowlights.size()) + " overlays",
                                 this);
            continue;
        }
        if (Platform::SpriteRenderer* r = lowlights[static_cast<size_t>(index)].Get()) r->SetEnabled(true);
    }
}

}  // namespace Bagwright
