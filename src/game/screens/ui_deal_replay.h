// Starts the same deal again in a freshly loaded scene: once the setup begins, the wizard gets
// the deal's players, decks, variant and quest, and the game starts as the summary's Start does.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class UIConfirmScreen;

class UIDealReplay : public Platform::Component {
public:
    // A deal to replay is taken from whichever screen is showing.
    UIDealReplay() { RunWhileHidden(); }

    Platform::Ref<UIConfirmScreen> confirm;

protected:
    void OnFrame() override;
};

}  // namespace Bagwright
