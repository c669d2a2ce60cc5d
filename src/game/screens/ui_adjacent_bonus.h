// One bonus row of the squire panel: the two items (or types) of a pair and its points.
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIAdjacentBonus : public Platform::Component {
public:
    Platform::Ref<Platform::Image> Item1, Item2;
    Platform::Ref<Platform::TextLabel> bonusText;

    /// A bonus of 2 reads "+2pt".
    void UpdateImages(const Platform::Sprite& item1, const Platform::Sprite& item2, int bonus);
};

}  // namespace Bagwright
