// UIMorphRuneScreen: centres the camera on the active player's next unassigned morph rune and
// lists what it may become: the rune itself first, then every other kind of item in the decks.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/core/pm_behaviour.h"
#include "game/screens/camera_framing.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/ref.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

namespace Data {
class Item;
}
class Item;

class UIMorphRuneScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    Platform::Ref<const Data::Item> morphRuneItem;
    glm::vec2 cameraPositionOffset{0};
    /// The first entry: a button carrying a UISetMorphRuneButton, its picture on a child named
    /// "Icon".
    Platform::Ref<Platform::GameObject> listElement;
    Platform::Ref<Platform::UiRect> listParent;
    /// Makes a further entry under the list's parent, like the first.
    std::function<Platform::GameObject&(Platform::GameObject& parent)> makeListElement;
    /// The entries fill rows of this many from the top left of the list's parent.
    int columns = 6;
    glm::vec2 cellStep{80, 80};
    /// The panel around the list: its height follows the rows in use, this far around them.
    Platform::Ref<Platform::UiRect> listPanel;
    float listPadding = 24;
    /// The rune is centred between these (either none: that edge of the screen), this many
    /// canvas units clear of both.
    Platform::Ref<Platform::UiRect> panelAbove;
    Platform::Ref<Platform::UiRect> panelBelow;
    float framingGap = 12;

    void UpdateUI() override;
    Item* GetFirstMorphRune();
    void UpdateList(Item& morphRune);
    const std::vector<Platform::Ref<Platform::GameObject>>& ListElements() const { return listElements; }

protected:
    void SafeInitialize() override;

private:
    std::vector<Platform::Ref<Platform::GameObject>> listElements;
    CameraFraming camera;
};

}  // namespace Bagwright
