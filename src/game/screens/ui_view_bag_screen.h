// The bag view: the story screen steps aside so the player can look over their tableau; in a
// turn-count quest it also shows the turns played and the points against the goal.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

class UIViewBagScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    Platform::Ref<Platform::GameObject> QuestTurnCount;
    Platform::Ref<Platform::GameObject> QuestPointCount;
    /// The labels inside the two counters.
    Platform::Ref<Platform::TextLabel> turnText;
    Platform::Ref<Platform::TextLabel> pointText;
    /// Authored, may be none: the head and the score panel the bag is framed between.
    Platform::Ref<Platform::UiRect> panelAbove;
    Platform::Ref<Platform::UiRect> panelBelow;
    float framingGap = 16;

    /// The counters are shown only in a turn-count quest; the camera glides to show every laid
    /// card between the head (the counters when shown) and the score.
    void UpdateUI() override;
};

}  // namespace Bagwright
