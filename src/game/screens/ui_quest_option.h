// One row of the quest list: the quest's title and conditions (or how to unlock it), its best
// medal, and a button that opens its details.
#pragma once

#include <string>

#include "game/data/quest.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIQuestOption : public Platform::Component {
public:
    Platform::Ref<Platform::TextLabel> title;
    Platform::Ref<Platform::TextLabel> description;
    Platform::Ref<Platform::Image> badge;
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Canvas> questInfoScreen;
    Platform::Ref<const Data::Quest> Quest;

    void InitButton();
    void InitButtonLocked(const std::string& lockedText);
    void Button_Pressed();

protected:

private:
    /// Wires this row's own handler once; other listeners of the button (its sound) stay.
    void Listen(bool interactable);

    Platform::Connection pressed;
};

}  // namespace Bagwright
