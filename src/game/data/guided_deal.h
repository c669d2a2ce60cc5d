// GuidedDeal: the authored first game that teaches by playing. Its cards are dealt in the
// order written, never shuffled: the two first loot cards (left, right), the two starting
// cards, then the stories, top first. One squire is offered.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/data/card.h"
#include "game/data/squire.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

/// What the coach asks for on one story: an option (0 or 1) and the pile to take from, or a
/// pass; then the pile the story card goes onto.
struct GuidedTurn {
    int option = -1;  // -1: pass
    int pile = 0;
    int storyTo = 0;
};

class GuidedDeal final : public Platform::DataAssetOf<GuidedDeal> {
public:
    struct Fields {
        Platform::Ref<const Squire> squire;
        Platform::Ref<const Card> leftLoot;
        Platform::Ref<const Card> rightLoot;
        std::vector<Platform::Ref<const Card>> startingCards;
        std::vector<Platform::Ref<const Card>> stories;
        /// One per story, in order.
        std::vector<GuidedTurn> turns;
    };

    GuidedDeal() = default;
    GuidedDeal(std::string name, Fields fields) : fields(std::move(fields)) { SetName(std::move(name)); }

    const Squire* OfferedSquire() const { return fields.squire.Get(); }
    const std::vector<Platform::Ref<const Card>>& Stories() const { return fields.stories; }
    const std::vector<Platform::Ref<const Card>>& StartingCards() const { return fields.startingCards; }
    const std::vector<GuidedTurn>& Turns() const { return fields.turns; }
    /// The deck in the order the board deals it.
    std::deque<Platform::Ref<const Card>> DealOrder() const;

    /// The coach's steps for this deal, in order; each one's text is the info "lesson_" + name.
    std::vector<std::string> StepNames() const;

private:
    Fields fields;
};

}  // namespace Bagwright::Data
