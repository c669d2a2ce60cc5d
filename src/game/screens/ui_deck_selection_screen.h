// The deck choice: the base set, the expansion or both; the last two stay locked, with a hint
// saying how to unlock them, until the expansion has been earned.
#pragma once

#include "game/data/deck.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIDeckSelectionScreen : public Platform::Component, public IUpdatableScreen {
public:
    Platform::Ref<Platform::Button> bagwrightDeckButton;
    Platform::Ref<Platform::Button> glimmerfallDeckButton;
    Platform::Ref<Platform::Button> combinedDeckButton;
    Platform::Ref<Platform::TextLabel> glimmerfallUnlockTip;
    Platform::Ref<const Data::Deck> BagwrightDeck;
    /// May be none: content without the expansion offers the base set only.
    Platform::Ref<const Data::Deck> GlimmerfallDeck;
    Platform::Ref<Platform::Canvas> NextScreen;

    void UpdateUI() override;
    void SetBagwright();
    void SetGlimmerfall();
    void SetBoth();

private:
    void Next();
};

}  // namespace Bagwright
