/*
 * Listens for unlock events and, when one matches the banner's own type, gives the banner its
 * place in the layout and then starts its fade to full; events of other types change nothing.
 */
#include "game/screens/ui_unlock_banner.h"

#include "framework/core/event_dispatcher.h"

namespace Bagwright {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

void UIUnlockBanner::SafeInitialize() {
    fader = GetComponent<Pellmont::UIFader>();
    layout = GetComponent<Platform::LayoutItem>();
    PMBehaviour::SafeInitialize();
}

void UIUnlockBanner::AddEventListeners() {
    Hold(EventDispatcher::Subscribe(EventDelegate<UnlockEvent>::Of<&UIUnlockBanner::Unlocked>(this)));
}

void UIUnlockBanner::Unlocked(const UnlockEvent& e) {
    if (e.Type != type) return;
    if (layout) layout->SetIgnoreLayout(false);
    if (fader) fader->StartFade(1);
}

}  // namespace Bagwright
