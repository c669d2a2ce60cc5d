/*
 * Eases the shown total toward the scoring screen's points, moving by whole steps and playing a
 * pitched tick for them. The fraction of a step still pending lives in counter between frames, and
 * a requested skip clears it. GetAnimatedValue is const, so the state it changes is mutable.
 */
#include "game/screens/ui_total_scoreboard.h"

#include <algorithm>
#include <cmath>

#include "game/data/shared_audio_clip.h"
#include "game/screens/ui_scoring_screen.h"
#include "platform/loop/time.h"

namespace Bagwright {

void UITotalScoreboard::SafeInitialize() {
    audioSource = GetComponent<Platform::AudioSource>();
    if (!audioSource && (pointsUp || pointsDown)) LogError("Missing audio source!");
    AnimatedScoreboard::SafeInitialize();
}

int UITotalScoreboard::Value() const {
    const UIScoringScreen* screen = ScoringScreen.Get();
    return screen ? static_cast<int>(std::lround(screen->ScoreboardTotalPoints)) : 0;
}

void UITotalScoreboard::ResetValues() {
    // The rising pitch starts at the first bound and the falling one at the second, so with the
    // defaults they go from 1 up and from 2 down.
    upPitch = upPitchRange.first;
    downPitch = downPitchRange.second;
}

void UITotalScoreboard::Refresh() {
    if (SkipToValue && Value() == displayedValue) {
        SkipToValue = false;
        counter = 0;
        return;
    }
    AnimatedScoreboard::Refresh();
}

int UITotalScoreboard::GetAnimatedValue(int from, int to, float speed) const {
    if (SkipToValue) {
        // A jump also drops the part of a step already counted, or the next count would start
        // with it.
        SkipToValue = false;
        counter = 0;
        return to;
    }
    const float t = std::clamp(Platform::Time::DeltaTime() * speed, 0.0f, 1.0f);
    // From 10 to 13 with counter 0.2 and t 0.1, start is 10.2 and l is 10.48, so counter becomes
    // 0.48 and 10 stays shown. With t 0.5, l is 11.6; counter is cut from 1.6 to 1 and 11 is
    // returned.
    const float start = static_cast<float>(from) + counter;
    const float l = start + (static_cast<float>(to) - start) * t;
    counter = l - static_cast<float>(from);
    // At most one whole step a frame, so every step can tick.
    if (counter > 1 - Threshold) counter = 1;
    if (counter < -1 + Threshold) counter = -1;
    if (counter >= 1) {
        const float f = counter - std::floor(counter);
        const int value = from + static_cast<int>(counter - f);
        counter = value == to ? 0 : f;
        PlaySFX(pointsUp.Get(), upPitchRange, upPitchInterval, upPitch);
        return value;
    }
    if (counter <= -1) {
        const float f = -counter - std::floor(-counter);
        const int value = from + static_cast<int>(counter + f);
        counter = value == to ? 0 : -f;
        PlaySFX(pointsDown.Get(), downPitchRange, downPitchInterval, downPitch);
        return value;
    }
    return from;
}

void UITotalScoreboard::PlaySFX(const Data::SharedAudioClip* sfx, std::pair<float, float> pitchRange,
                                float pitchInterval, float& currentPitch) const {
    const float now = Platform::Time::SinceStart();
    // Steps that come too soon after a tick are silent but still counted; the ticks test lets the
    // very first one play at once.
    if (now - lastAudioTime < minAudioInterval && ticks > 0) return;
    Platform::AudioSource* source = audioSource.Get();
    if (!source || !sfx || !sfx->Audio()) return;
    source->SetPitch(currentPitch);
    source->PlayOneShot(sfx->Audio());
    lastAudioTime = now;
    ++ticks;
    const auto [low, high] = std::minmax(pitchRange.first, pitchRange.second);
    // Pitch moves only after a sound has played, and stops at the end of its range.
    currentPitch = std::clamp(currentPitch + pitchInterval, low, high);
}

}  // namespace Bagwright
