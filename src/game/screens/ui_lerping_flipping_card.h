// The story card of the draw screen: it shows the story it told, turns over to its loot side,
// and glides to the pile it will cover. A tap sends it back or, at rest, turns it over to read
// the other side.
#pragma once

#include "game/data/card.h"
#include "game/screens/story_pictures.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UILerpingFlippingCard : public Platform::Component {
public:
    /// Holder of the loot side (a display copy of the card).
    Platform::Ref<Platform::GameObject> frontCardParent;
    /// Holder of the story side.
    Platform::Ref<Platform::GameObject> backCardParent;
    Platform::Ref<Platform::Image> leftCondition;
    Platform::Ref<Platform::Image> rightCondition;
    Platform::Ref<Platform::Image> background;
    Platform::Ref<Platform::TextLabel> type;
    Platform::Ref<Platform::TextLabel> flavor;
    Platform::Ref<Platform::Button> cardButton;
    Platform::Ref<Platform::Button> endTurnButton;
    /// Whether taps on the card act.
    bool CanInteract = false;
    /// Seconds of a whole turn-over (each half takes half of it).
    float flipSpeed = 0.4f;
    /// The side the card shows, or is turning to: true for the loot side.
    bool ShowingFront = false;
    /// Seconds before the first turn-over.
    float flipDelay = 1;
    /// The card's resting place.
    Platform::Ref<Platform::GameObject> basePosition;
    float lerpSpeed = 8;
    float rotSpeed = 8;
    /// The card glides toward its target.
    bool LerpActive = false;
    /// Pixels per cell of the loot side's display copy.
    float cardScale = 80;
    StoryBackgrounds backgrounds;

    /// Both sides of `card`, the story side up at the resting place, and the first turn-over.
    void Init(const Data::Card* card);
    /// Where the card glides to; anywhere but its resting place turns it loot side up.
    void SetTarget(Platform::GameObject& newTarget);
    void SetTarget();
    Platform::GameObject* Target() const { return target.Get(); }
    /// Whether the card stands at its target (within `within` world units), its turn-over done.
    bool Arrived(float within = 2) const;
    /// Jumps to the target's place and turn.
    void SkipToTarget();
    void CardButton_Clicked();
    /// Stops a turn-over in progress and the glide (the screen is hidden).
    void Stop();
    bool Flipping() const;

protected:
    void OnFrame() override;

private:
    Platform::Connection clicked;
    Platform::Routine FlipCard(float waitTime, bool lerpAtEnd);
    /// Stops the running turn-over and starts one toward `front`.
    void StartFlip(bool front, float waitTime, bool lerpAtEnd);
    /// The x scales of both sides for `side` (0 the story side, 1 the loot side, between a turn).
    void ApplySides();
    bool AtRest() const { return target == basePosition; }
    float ScaleFor(const Platform::GameObject& place) const;

    Platform::Ref<Platform::GameObject> target;
    float side = 0;
    Platform::RoutineHandle flip;
};

}  // namespace Bagwright
