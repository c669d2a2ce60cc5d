/*
 * Finds the text component before the base set-up runs, and reports a missing one.
 */
#include "framework/presentation/text_behaviour.h"

namespace Pellmont::UI {

void TextBehaviour::SafeInitialize() {
    display = GetComponent<Interfaces::ITextComponent>();
    LogErrorIfUnset(display.Get(), "Display");
    PMBehaviour::SafeInitialize();
}

}  // namespace Pellmont::UI
