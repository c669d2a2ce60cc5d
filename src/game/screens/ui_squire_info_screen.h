// The squire panel: portrait, name and flavour, the loot bonus, the junk rule with its
// pictures, and one row per adjacency bonus. It shows a given list of squires (the carousel's
// centred one) or the active player's.
#pragma once

#include <vector>

#include "game/data/squire.h"
#include "game/screens/screen_interfaces.h"
#include "game/screens/ui_adjacent_bonus.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

class UISquireInfoScreen : public Platform::Component, public IUpdatableScreen {
public:
    Platform::Ref<Platform::Image> squireImage;  // optional
    /// The panel's own canvas (or the holder the panel shows and hides).
    Platform::Ref<Platform::GameObject> squireInfoCanvas;
    Platform::Ref<Platform::TextLabel> squireName, squireFlavor, junkBonusText;
    Platform::Ref<Platform::Image> itemBonus;
    std::vector<Platform::Ref<UIAdjacentBonus>> adjacencyBonuses;
    Platform::ObjectTemplate adjacencyBonusTemplate;
    Platform::Ref<Platform::UiRect> adjacencyBonusParent;
    Platform::Ref<Platform::UiRect> junkRuleImageParent;
    /// An object with an image.
    Platform::ObjectTemplate junkRuleTemplate;
    std::vector<Platform::Ref<Platform::GameObject>> junkRuleObjects;

    /// The active player's squires, or the panel hidden when there are none.
    void UpdateUI() override;
    /// The squires of `squires` (the first one's portrait, texts and rules; every squire's
    /// bonus rows); hidden when the list is empty.
    void UpdateUI(const std::vector<const Data::Squire*>& squires);
    /// The type's icon, so a junk or potion bonus is shown as what it is; none for None.
    static Platform::Sprite GetImageFromType(Constants::ItemType type);
    void Hide();

private:
    void Show(bool show);
};

}  // namespace Bagwright
