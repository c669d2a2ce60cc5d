// One portrait of the carousel: which squire it shows, the badge worn once hired, and the tap
// that brings it to the centre.
#pragma once

#include "game/data/squire.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Bagwright {

class UISquireSelectionScreen;

class UISquireSelectionSquire : public Platform::Component {
public:
    Platform::Ref<UISquireSelectionScreen> Screen;
    Platform::Ref<const Data::Squire> Squire;
    Platform::Ref<Platform::Image> Badge;
    /// The portrait's own button; set before Listen().
    Platform::Ref<Platform::Button> Tap;

    void Listen();

protected:

private:
    void Tapped();

    Platform::Connection tapped;
};

}  // namespace Bagwright
