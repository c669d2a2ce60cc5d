// Keeps the carousel's row on its centre line whatever the layout or a drag does to it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

class UISquireCarouselForceYPosition : public Platform::Component {
protected:
    void OnFrame() override;

private:
    Platform::Ref<Platform::UiRect> rect;
};

}  // namespace Bagwright
