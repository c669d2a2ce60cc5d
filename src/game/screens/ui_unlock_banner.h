// A banner that fades in when its kind of content is unlocked; until then it is faded out and
// takes no place in the list around it.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "framework/presentation/ui_fader.h"
#include "game/data/constants.h"
#include "game/flow/achievement_manager.h"
#include "platform/scene/ref.h"
#include "platform/ui/layout_item.h"

namespace Bagwright {

class UIUnlockBanner : public Pellmont::PMBehaviour {
public:
    Constants::UnlockType type = Constants::UnlockType::Zizu;

    void Unlocked(const UnlockEvent& e);

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;

private:
    Platform::Ref<Pellmont::UIFader> fader;
    Platform::Ref<Platform::LayoutItem> layout;
};

}  // namespace Bagwright
