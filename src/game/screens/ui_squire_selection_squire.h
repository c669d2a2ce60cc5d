// One portrait of the carousel: which squire it shows, and the badge worn once hired.
#pragma once

#include "game/data/squire.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

namespace Bagwright {

class UISquireSelectionScreen;

class UISquireSelectionSquire : public Platform::Component {
public:
    Platform::Ref<UISquireSelectionScreen> Screen;
    Platform::Ref<const Data::Squire> Squire;
    Platform::Ref<Platform::Image> Badge;
};

}  // namespace Bagwright
