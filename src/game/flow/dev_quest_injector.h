// DevQuestInjector: a development shortcut that puts an authored quest into the setup, as if
// it had been chosen in the campaign menus.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/data/quest.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class DevQuestInjector : public Pellmont::PMBehaviour {
public:
    /// Authored.
    Platform::Ref<const Data::Quest> quest;

    /// Makes `quest` the wizard's quest. Meant for an authored control.
    void Inject();
};

}  // namespace Bagwright
