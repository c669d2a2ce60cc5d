// Learn to play: starts the guided first game. On the title it is offered only until a game
// has been finished in this data folder (the records say so); the help offers it always.
#pragma once

#include <string>

#include "framework/core/pm_behaviour.h"
#include "game/data/guided_deal.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

namespace Platform {
class GameObject;
}

namespace Bagwright {

class UILearnToPlay : public Pellmont::PMBehaviour {
public:
    Platform::Ref<const Data::GuidedDeal> deal;
    /// Authored: the button, shown while it is offered.
    Platform::Ref<Platform::GameObject> button;
    /// Offered only before the first finished game (the title's); otherwise whenever the game
    /// stands on the title (the help's).
    bool firstStartOnly = true;
    /// Authored, may be none: while the guided game is offered it wears the main action's
    /// picture and `ordinary` (the mode that is otherwise first) the plain one; afterwards the
    /// other way round.
    Platform::Ref<Platform::Image> face, ordinary;
    std::string mainPicture, plainPicture;

    bool Offered() const;
    /// The guided game begins with its squire. A saved game is left as it is.
    void Begin();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void ShowOffer(bool offered);
    // The records are read once, when the title first stands still.
    mutable bool recordsRead = false;
    mutable bool firstStart = false;
};

}  // namespace Bagwright
