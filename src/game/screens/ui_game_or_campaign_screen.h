// The mode choice on the title screen: a single game (solo or pass-and-play) or the campaign.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"

namespace Bagwright {

class UIGameOrCampaignScreen : public Platform::Component {
public:
    /// The player count screen.
    Platform::Ref<Platform::Canvas> SinglePlayerNextScreen;
    /// The quest list.
    Platform::Ref<Platform::Canvas> CampaignScreen;

    void SetSingleplayer();
    void SetCampaign();
};

}  // namespace Bagwright
