// UITableauPoint: a floating label of points scored over the tableau; the scoring screens fill
// in its value and kind, then make it appear and hide.
#pragma once

#include "framework/presentation/ui_fader.h"
#include "game/data/constants.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UITableauPoint : public Platform::Component {
public:
    Platform::Ref<Platform::TextLabel> Text;
    Platform::Ref<Pellmont::UI::GroupFader> Fader;
    /// Font sizes for a whole number and for a fraction ("1/2").
    float WholeNumberSize = 40;
    float FractionalSize = 28;
    float PointValue = 0;
    Constants::PointType Type{};

    /// Fades in, then sizes the text by whether it shows a fraction.
    void Appear();
    void Hide();
};

}  // namespace Bagwright
