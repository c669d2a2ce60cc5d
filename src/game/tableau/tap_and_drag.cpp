/*
 * Drags the object with the finger. OnTouchDown decides whether the touch grabs it, UpdateTouching
 * moves it only if so, and both OnTouchUp and OnDisable let go through Release. Being disabled
 * ends the grab without onDragEnded or a sound.
 */
#include "game/tableau/tap_and_drag.h"

#include "game/tableau/card.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Bagwright {

void TapAndDrag::SafeInitialize() {
    collider = GetComponent<Platform::BoxCollider2D>();
    audioSource = GetComponent<Platform::AudioSource>();
    if (!audioSource.Get() && (dragStartedSFX.Get() || dragEndedSFX.Get()))
        LogError("Drag started/ended sfx set but no audio source attached to this object.");
    InputBehaviour::SafeInitialize();
}

void TapAndDrag::OnTouchDown(Pellmont::Touch touch) {
    InputBehaviour::OnTouchDown(touch);
    const glm::vec3 self = GetTransform().Position();
    const glm::vec3 p = touch.Position();
    const Platform::BoxCollider2D* box = collider.Get();
    // The object's own z replaces the touch's, so only x and y decide whether the box is hit.
    selected = box && box->GetBounds().Contains({p.x, p.y, self.z});
    // An object at x 2 touched at 1.5 keeps an offset of 0.5; when the finger reaches 3, it sits
    // at 3.5.
    touchOffset = self - p;
    if (!selected) return;
    // The parent search runs once, even if it finds no card.
    if (!cardLooked && box) {
        card = box->GetGameObject().GetComponentInParent<Card>();
        cardLooked = true;
    }
    if (Card* c = card.Get()) c->IsBeingMoved = true;
    onDragStarted.Invoke();
    PlaySound(dragStartedSFX.Get());
}

void TapAndDrag::UpdateTouching(Pellmont::Touch touch, float dt) {
    InputBehaviour::UpdateTouching(touch, dt);
    if (selected) GetTransform().SetPosition(touch.Position() + touchOffset);
}

void TapAndDrag::OnTouchUp(Pellmont::Touch touch) {
    if (selected) {
        onDragEnded.Invoke();
        PlaySound(dragEndedSFX.Get());
    }
    // Release comes after the event, so onDragEnded listeners still see the object selected and
    // its card marked as moving.
    Release();
    InputBehaviour::OnTouchUp(touch);
}

// A card switched off mid-drag (placed for good, locked) must not stay marked as moving.
void TapAndDrag::OnDisable() {
    Release();
    InputBehaviour::OnDisable();
}

void TapAndDrag::Release() {
    selected = false;
    if (Card* c = card.Get()) c->IsBeingMoved = false;
}

void TapAndDrag::PlaySound(const Data::SharedAudioClip* sfx) {
    if (!sfx) return;
    const float now = Platform::Time::SinceStart();
    // Start and end sounds share this timer. After a sound at 1.0 s, one at 1.15 is dropped; the
    // drop does not restart the wait, so one at 1.25 plays.
    if (now - lastSFXTime <= minSFXInterval) return;
    Platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->PlayOneShot(sfx->Audio());
    lastSFXTime = now;
}

}  // namespace Bagwright
