// UIHintsTip: the first time the placement hints' dots show under a player's finger, a line
// says what they are. It stays while that card is held unlocked and never comes back once seen.
#pragma once

#include "framework/core/player_pref.h"
#include "framework/core/pm_behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Card;
class PlacementHints;

class UIHintsTip : public Pellmont::PMBehaviour {
public:
    static inline const PlayerPref<bool> Seen{"hints_tip_seen", false};
    static constexpr const char* Text = "The dots mark every spot where this card fits, turned as it is now";

    /// Authored: the line shown, and the hints it explains.
    Platform::Ref<Platform::GameObject> tip;
    Platform::Ref<PlacementHints> hints;

protected:
    void OnAfterFrame() override;

private:
    void Show(bool on);

    Platform::Ref<const Card> shownFor;
    bool shown = false;
};

}  // namespace Bagwright
