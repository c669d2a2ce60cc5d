// The help's pages, one after another in the information panel: whichever page a screen's "?"
// opens, the previous and next buttons lead through all the others.
#pragma once

#include <vector>

#include "game/data/info.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIHelpPages : public Platform::Component, public IUpdatableScreen {
public:
    std::vector<Platform::Ref<const Data::Info>> pages;
    /// The previous and next buttons, shown while the panel shows one of the pages.
    Platform::Ref<Platform::GameObject> previous;
    Platform::Ref<Platform::GameObject> next;
    /// "2 of 6".
    Platform::Ref<Platform::TextLabel> counter;

    void UpdateUI() override;
    /// The page `step` pages on from the one shown, round from the last to the first.
    void Turn(int step);

private:
    /// The index of the page shown; none for a text of the game's own.
    int Shown() const;
};

}  // namespace Bagwright
