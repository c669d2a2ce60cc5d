// The squire variant: one squire each, or two stacked (locked, with its hint, until the
// expansion has been earned).
#pragma once

#include "game/screens/screen_interfaces.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIStackingVariantScreen : public Platform::Component, public IUpdatableScreen {
public:
    Platform::Ref<Platform::Canvas> confirmScreen;
    Platform::Ref<Platform::Button> stackingButton;
    Platform::Ref<Platform::TextLabel> stackingText;

    void UpdateUI() override;
    void SetSingleSquire();
    void SetStackingVariant();

private:
    void Next(bool stacking);
};

}  // namespace Bagwright
