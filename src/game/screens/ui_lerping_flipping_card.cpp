/*
 * Shows one story card that turns between its back and its front and glides between its base place
 * and a target. Turning is a routine that moves one number, side, from 0 (back) to 1 (front).
 * Gliding happens in OnFrame, as long as LerpActive is set and there is a target. Init resets both
 * and starts the first turn, which switches gliding on when it ends. With reduced motion, both
 * jump straight to their end state.
 */
#include "game/screens/ui_lerping_flipping_card.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "framework/presentation/reduce_motion.h"
#include "game/screens/display_copy.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

void SetXScale(Platform::GameObject* object, float x) {
    if (!object) return;
    Platform::Transform& t = object->GetTransform();
    glm::vec3 scale = t.LocalScale();
    scale.x = x;
    t.SetLocalScale(scale);
}

void ShowIcon(Platform::Image* image, const Data::ItemRequirement* requirement) {
    if (!image) return;
    image->GetGameObject().SetActive(requirement != nullptr);
    if (requirement) image->SetSprite(Platform::Sprite::FromTexture(RequirementIcon(*requirement)));
}

}  // namespace

// The scene is asked as well, so a handle left over from an ended routine doesn't count as
// turning.
bool UILerpingFlippingCard::Flipping() const { return flip && GetScene().IsRoutineRunning(flip); }

// Stops any turn and glide first, so an earlier card's motion can't carry on with the new
// contents. The card then starts at the base place with its back showing. A null card clears the
// texts and icons and starts no turn.
void UILerpingFlippingCard::Init(const Data::Card* card) {
    Stop();
    target = basePosition;
    SkipToTarget();
    ShowingFront = false;
    side = 0;
    ApplySides();

    if (Platform::GameObject* front = frontCardParent.Get()) {
        ClearDisplayCopies(*front);
        if (card) PlaceDisplayCopy(*card, *front, cardScale);
    }
    const Data::Story* story = card ? card->Story() : nullptr;
    if (Platform::TextLabel* label = type.Get()) label->SetText(story ? StoryTypeName(story->Type()) : "");
    if (Platform::TextLabel* label = flavor.Get()) label->SetText(story ? story->Description() : "");
    if (Platform::Image* image = background.Get(); image && story)
        image->SetSprite(Platform::Sprite::FromTexture(backgrounds.For(story->Type(), story->Set())));
    const size_t count = story ? story->Requirements().size() : 0;
    // The count is 0 without a story, so the story pointer isn't followed in that case.
    ShowIcon(leftCondition.Get(), count >= 1 ? &story->Requirements()[0] : nullptr);
    ShowIcon(rightCondition.Get(), count >= 2 ? &story->Requirements()[1] : nullptr);

    // Only this card's own handler is replaced; others listening to the button stay.
    if (Platform::Button* button = cardButton.Get())
        clicked = button->Clicked().Connect(*this, &UILerpingFlippingCard::CardButton_Clicked);
    if (card) StartFlip(true, flipDelay, true);
}

void UILerpingFlippingCard::SetTarget() {
    if (Platform::GameObject* base = basePosition.Get()) SetTarget(*base);
}

void UILerpingFlippingCard::SetTarget(Platform::GameObject& newTarget) {
    target = &newTarget;
    if (AtRest()) return;
    // On its way to a pile the card shows its loot side, also when it was turning to the story.
    if (!ShowingFront) StartFlip(true, 0, false);
}

void UILerpingFlippingCard::SkipToTarget() {
    Platform::GameObject* to = target.Get();
    if (!to) return;
    GetTransform().SetPosition(to->GetTransform().Position());
    GetTransform().SetRotation(to->GetTransform().Rotation());
    GetTransform().SetLocalScale(glm::vec3(ScaleFor(*to)));
}

// Only widths are compared, and the ratio applies to all axes: a card 200 wide going to a pile 120
// wide gets 0.6. Without both rectangles, or with a card of no width, the scale is 1.
float UILerpingFlippingCard::ScaleFor(const Platform::GameObject& place) const {
    // The card takes the size of the place it glides to: a pile is smaller than the card at rest.
    const auto* own = GetComponent<Platform::UiRect>();
    const auto* there = place.GetComponent<Platform::UiRect>();
    if (!own || !there || own->Size().x <= 0) return 1;
    return there->Size().x / own->Size().x;
}

void UILerpingFlippingCard::CardButton_Clicked() {
    if (!CanInteract) return;
    // A click during a turn doesn't reverse it; the card must have finished turning at its base
    // place.
    if (AtRest() && !Flipping()) StartFlip(!ShowingFront, 0, false);
    // The click makes the base place the target again, so no pile is chosen any more and End Turn
    // is switched off.
    SetTarget();
    if (Platform::Button* button = endTurnButton.Get()) button->SetInteractable(false);
}

void UILerpingFlippingCard::Stop() {
    if (flip) StopRoutine(flip);
    flip = {};
    LerpActive = false;
}

// ShowingFront changes at once, before any wait, so it tells which side the card is heading for
// and not which is visible. The old routine is stopped so that two can't pull side in opposite
// directions; the new turn goes on from wherever side stands.
void UILerpingFlippingCard::StartFlip(bool front, float waitTime, bool lerpAtEnd) {
    if (flip) StopRoutine(flip);
    flip = {};
    ShowingFront = front;
    if (Pellmont::Animation::ReduceMotion::On()) {
        side = front ? 1.0f : 0.0f;
        ApplySides();
        if (lerpAtEnd) LerpActive = true;
        return;
    }
    flip = StartRoutine(FlipCard(waitTime, lerpAtEnd));
}

Platform::Routine UILerpingFlippingCard::FlipCard(float waitTime, bool lerpAtEnd) {
    // A glide that has begun ends the wait early.
    for (float waited = 0; waited < waitTime && !LerpActive; waited += Platform::Time::DeltaTime())
        co_await Platform::NextFrame{};
    const float goal = ShowingFront ? 1.0f : 0.0f;
    while (side != goal) {
        // flipSpeed is the seconds for a full turn: at 0.5, a frame of 0.1 seconds moves side by
        // 0.2. Zero or less finishes in one step.
        const float step = flipSpeed > 0 ? Platform::Time::DeltaTime() / flipSpeed : 1.0f;
        // Clamping to the goal makes side land on it exactly, which the loop's float comparison
        // relies on to end.
        side = goal > side ? std::min(goal, side + step) : std::max(goal, side - step);
        ApplySides();
        if (side != goal) co_await Platform::NextFrame{};
    }
    if (lerpAtEnd) LerpActive = true;
    flip = {};
}

// Each side uses half of the turn, narrowing to nothing in the middle: at 0.25 the back has half
// its width and the front none, at 0.5 both are 0, and at 0.75 the front has half.
void UILerpingFlippingCard::ApplySides() {
    SetXScale(backCardParent.Get(), side < 0.5f ? 1 - 2 * side : 0);
    SetXScale(frontCardParent.Get(), side > 0.5f ? 2 * side - 1 : 0);
}

// The glide closes in on its target without having to meet it exactly, so arrival is judged by a
// distance. A card still turning hasn't arrived, however close it is.
bool UILerpingFlippingCard::Arrived(float within) const {
    const Platform::GameObject* to = target.Get();
    return to && !Flipping() && glm::distance(GetTransform().Position(), to->GetTransform().Position()) < within;
}

void UILerpingFlippingCard::OnFrame() {
    Platform::GameObject* to = target.Get();
    if (!LerpActive || !to) return;
    // Without motion the card is at once where it goes.
    if (Pellmont::Animation::ReduceMotion::On()) {
        SkipToTarget();
        return;
    }
    const float dt = Platform::Time::DeltaTime();
    Platform::Transform& t = GetTransform();
    const Platform::Transform& goal = to->GetTransform();
    // Each frame covers a share of the remaining way: 0.02 seconds at speed 5 covers a tenth. The
    // cap of 1 keeps a long frame from overshooting the target.
    t.SetPosition(glm::mix(t.Position(), goal.Position(), std::min(1.0f, dt * lerpSpeed)));
    t.SetRotation(glm::normalize(glm::slerp(t.Rotation(), goal.Rotation(), std::min(1.0f, dt * rotSpeed))));
    t.SetLocalScale(glm::mix(t.LocalScale(), glm::vec3(ScaleFor(*to)), std::min(1.0f, dt * lerpSpeed)));
}

}  // namespace Bagwright
