// UIFramerateCounter: "FPS: " and the frame rate, refreshed a few times a second from the
// unscaled clock, so a paused game still shows its real rate.
#pragma once

#include <string>

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Pellmont::UI {

class UIFramerateCounter : public PMBehaviour {
public:
    /// Seconds between refreshes.
    float RefreshRate = 0.25f;
    /// Number format of the rate ("N1": one decimal).
    std::string Format = "N1";

protected:
    void SafeInitialize() override;
    /// A frame of no length has no rate: the label keeps its last text until a frame that has.
    void OnFrame() override;

private:
    Platform::Ref<Platform::RichTextLabel> text;
    float timer = 0;
    std::string shown;
    std::string number;
};

}  // namespace Pellmont::UI
