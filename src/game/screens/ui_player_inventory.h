// UIPlayerInventory: the active player's item counts by type, with the primary squire's bonus
// added as "3+1"; the rune count only in games with the expansion set. A card ticked into place
// counts as laid from the tick on.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class Card;
class CardPlacedEvent;

class UIPlayerInventory : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    Platform::Ref<Platform::TextLabel> weaponCount;
    Platform::Ref<Platform::TextLabel> valuableCount;
    Platform::Ref<Platform::TextLabel> potionCount;
    Platform::Ref<Platform::TextLabel> magicCount;
    Platform::Ref<Platform::TextLabel> armorCount;
    Platform::Ref<Platform::TextLabel> runeCount;
    Platform::Ref<Platform::GameObject> runeCounter;

    void UpdateUI() override;

protected:
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnFrame() override;

private:
    void CardPlaced(const CardPlacedEvent& e);
    Platform::Ref<const Card> countedWith;
    bool countedAny = false;
};

}  // namespace Bagwright
