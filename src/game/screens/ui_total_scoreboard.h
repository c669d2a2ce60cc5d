// UITotalScoreboard: the scoring screen's running total, counting in whole steps toward the
// points revealed so far, with a rising or falling tick on each step.
#pragma once

#include <utility>

#include "framework/presentation/animated_scoreboard.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/ref.h"

namespace Bagwright {

namespace Data {
class SharedAudioClip;
}
class UIScoringScreen;

class UITotalScoreboard : public Pellmont::UI::AnimatedScoreboard<int> {
public:
    Platform::Ref<UIScoringScreen> ScoringScreen;
    float Threshold = 0.1f;
    /// The next step jumps straight to the value instead of counting.
    mutable bool SkipToValue = false;
    Platform::Ref<const Data::SharedAudioClip> pointsUp;
    std::pair<float, float> upPitchRange{1, 2};
    float upPitchInterval = 0.01f;
    Platform::Ref<const Data::SharedAudioClip> pointsDown;
    std::pair<float, float> downPitchRange{1, 2};
    float downPitchInterval = -0.01f;
    float minAudioInterval = 0.1f;
    // Moved by every tick, which the scoreboard's const animation step plays.
    mutable float upPitch = 0;
    mutable float downPitch = 0;

    /// The points revealed so far, rounded to the nearest whole point: a group's thirds add up
    /// to a hair under the whole in floating point, and must not show one point short.
    int Value() const override;
    void ResetValues();
    float Counter() const { return counter; }
    /// Ticks played, for the log of a game and the tests.
    int Ticks() const { return ticks; }

protected:
    void SafeInitialize() override;
    int GetAnimatedValue(int from, int to, float speed) const override;
    /// A jump asked for is taken on the next frame even when the value shown is already the
    /// target, so no part of a step and no pending jump outlives it.
    void Refresh() override;

private:
    void PlaySFX(const Data::SharedAudioClip* sfx, std::pair<float, float> pitchRange, float pitchInterval,
                 float& currentPitch) const;

    mutable float counter = 0;
    mutable float lastAudioTime = 0;
    mutable int ticks = 0;
    Platform::Ref<Platform::AudioSource> audioSource;
};

}  // namespace Bagwright
