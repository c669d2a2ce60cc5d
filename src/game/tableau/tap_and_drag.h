// TapAndDrag: grabs its object when a touch starts inside its box, keeps it under the finger at
// the offset where it was grabbed, and lets go when the touch ends. While grabbed, the card it
// belongs to reports itself as being moved.
#pragma once

#include <glm/vec3.hpp>

#include "framework/input/input_behaviour.h"
#include "game/data/shared_audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class Card;

class TapAndDrag : public Pellmont::InputBehaviour {
public:
    /// Authored, may be none.
    Platform::Ref<const Data::SharedAudioClip> dragStartedSFX;
    Platform::Ref<const Data::SharedAudioClip> dragEndedSFX;
    /// Seconds that must pass between two drag sounds; a sound inside it is dropped.
    float minSFXInterval = 0.2f;
    Platform::Signal<> onDragStarted;
    Platform::Signal<> onDragEnded;

    bool Selected() const { return selected; }

protected:
    void SafeInitialize() override;
    void UpdateTouching(Pellmont::Touch touch, float dt) override;
    void OnTouchDown(Pellmont::Touch touch) override;
    void OnTouchUp(Pellmont::Touch touch) override;
    void OnDisable() override;

private:
    void PlaySound(const Data::SharedAudioClip* sfx);
    void Release();

    float lastSFXTime = 0;
    Platform::Ref<Platform::BoxCollider2D> collider;
    glm::vec3 touchOffset{0};
    bool selected = false;
    Platform::Ref<Card> card;
    bool cardLooked = false;
    Platform::Ref<Platform::AudioSource> audioSource;
};

}  // namespace Bagwright
