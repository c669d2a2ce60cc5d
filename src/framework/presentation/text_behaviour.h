// TextBehaviour: the base of widgets that show their state through the text component on
// their own object.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "framework/presentation/i_text_component.h"
#include "platform/scene/ref.h"

namespace Pellmont::UI {

class TextBehaviour : public PMBehaviour {
public:
    /// The text component on this object, or null.
    Interfaces::ITextComponent* Display() const { return display.Get(); }

protected:
    void SafeInitialize() override;

private:
    Platform::Ref<Interfaces::ITextComponent> display;
};

}  // namespace Pellmont::UI
