// The silent audio device: the default, and the one tests, the simulator and machines
// without sound use. It reads each clip's header for its length and keeps every voice's
// position on the frame clock, so a voice that does not loop ends when its clip would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/playback_clock.h"

namespace Platform {

class HeadlessAudioDevice final : public AudioDevice {
public:
    struct VoiceInfo {
        VoiceId id = 0;
        std::string clipName;
        VoiceState state;
        float position = 0;  // seconds into the clip
    };

    std::string_view Name() const override { return "silent"; }
    bool LoadClip(const std::filesystem::path& file, ClipLoad& out) override;
    VoiceId StartVoice(const AudioClip& clip, const VoiceState& state, float offset) override;
    void UpdateVoice(VoiceId voice, const VoiceState& state) override;
    void StopVoice(VoiceId voice) override;

    /// The voices sounding or paused now, oldest first.
    std::vector<VoiceInfo> Voices() const;
    std::optional<VoiceInfo> FindVoice(VoiceId voice) const;
    /// Clips decoded so far, failed attempts included.
    int LoadCount() const { return loads; }

private:
    struct Voice {
        VoiceId id;
        std::string clipName;
        VoiceState state;
        PlaybackClock clock;
    };
    Voice* Find(VoiceId voice);
    void DropFinished();
    static VoiceInfo Describe(const Voice& voice);

    std::vector<Voice> voices;
    int loads = 0;
};

}  // namespace Platform
