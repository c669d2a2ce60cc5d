/*
 * Overwrites the wizard's quest directly; an unset quest is reported, then clears the choice.
 */
#include "game/flow/dev_quest_injector.h"

#include "game/flow/board_wizard.h"

namespace Bagwright {

void DevQuestInjector::Inject() {
    if (!quest) LogError("Injecting no quest: the quest is not set.");
    BoardWizard::Instance().Quest = quest;
}

}  // namespace Bagwright
