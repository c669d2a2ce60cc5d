// The hand-over screen: names the player whose turn begins and waits for their button.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "game/screens/screen_interfaces.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIStartTurn : public Platform::Component, public IUpdatableScreen {
public:
    Platform::Ref<Platform::Image> squireImage;
    /// Shown only around a squire's portrait: a player who has none yet is shown by name alone.
    Platform::Ref<Platform::GameObject> portraitFrame;
    Platform::Ref<Platform::TextLabel> playerText;
    Platform::Ref<Platform::Button> startTurn;
    /// The primary squire's name under the portrait; empty without one.
    Platform::Ref<Platform::TextLabel> squireName;
    /// Where the name line stands with a portrait, and without one (under the player's name).
    glm::vec2 nameAt{0, 0};
    glm::vec2 nameAtWithoutPortrait{0, 0};

    /// "Player n" and the player's primary squire.
    void UpdateUI() override;
    /// Replaces the action set before with `callBack`; the button's other listeners (its
    /// click sound) stay.
    void SetStartTurnAction(std::function<void()> callBack);

private:
    Platform::Connection startTurnAction;
};

}  // namespace Bagwright
