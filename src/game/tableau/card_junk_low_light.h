// CardJunkLowLight: the overlays that mark junk on a card, one per cell of a three-column grid
// in row order (the overlay of cell (x, y) is entry x + 3y).
#pragma once

#include <vector>

#include "game/data/card.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/render/sprite_renderer.h"

namespace Bagwright {

class CardJunkLowLight : public Platform::Component {
public:
    /// Columns the overlay array is laid out for.
    static constexpr int Columns = 3;

    /// Authored: one overlay per cell, in row order.
    std::vector<Platform::Ref<Platform::SpriteRenderer>> lowlights;

    /// Hides every overlay, then shows the one on the anchor cell of each junk item of the
    /// card's bag, whatever the item's size and turn. A junk anchor outside the overlays is a
    /// content error: it is reported, naming the card, and skipped.
    void UpdateLowLightsFromCard(const Data::Card& card);
};

}  // namespace Bagwright
