// UIPlayerInventory: the active player's item counts by type, with the primary squire's bonus
// added as "3+1"; the count of a type only the expansion deals only in games with that set. A
// card ticked into place counts as laid from the tick on.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/constants.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class Card;
class CardPlacedEvent;

class UIPlayerInventory : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    /// One slot of the bar: the type it counts, the count and the slot that holds both.
    struct Slot {
        Constants::ItemType type = Constants::ItemType::None;
        Platform::Ref<Platform::TextLabel> count;
        Platform::Ref<Platform::GameObject> slot;
    };
    std::vector<Slot> slots;

    void UpdateUI() override;
    /// The slot that counts `type`; none when the bar does not count it.
    const Slot* SlotOf(Constants::ItemType type) const;

protected:
    void AddEventListeners() override;
    void OnFrame() override;

private:
    void CardPlaced(const CardPlacedEvent& e);
    Platform::Ref<const Card> countedWith;
    bool countedAny = false;
};

}  // namespace Bagwright
