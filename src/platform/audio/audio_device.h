// The sound output the platform plays through: decodes clips and runs voices. The SDL
// backend plays them aloud; the silent device, the default, only keeps their time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_file_info.h"

namespace Platform {

class AudioClip;
class AudioClipData;

/// Names one voice across every device of the run; 0 is none.
using VoiceId = uint64_t;

/// What a voice should be doing now. Sources send it when it may have changed.
struct VoiceState {
    /// Linear: the source's volume with its mixer groups; may exceed 1 (devices clip it).
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    friend bool operator==(const VoiceState&, const VoiceState&) = default;
};

/// A decoded clip: the device's data and what the file's header says.
struct ClipLoad {
    std::shared_ptr<const AudioClipData> data;
    AudioFileInfo info;
    std::string error;  // names the file and the fault when loading failed
};

class AudioDevice {
public:
    AudioDevice();
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Distinguishes this device from every other of the run, so data one device decoded is
    /// never handed to another.
    uint64_t Serial() const { return serial; }
    virtual std::string_view Name() const = 0;

    /// Reads and decodes `file`. On failure fills `out.error` and returns false.
    virtual bool LoadClip(const std::filesystem::path& file, ClipLoad& out) = 0;
    /// Starts playing `clip` (loaded by this device) `offset` seconds in. Never returns 0.
    virtual VoiceId StartVoice(const AudioClip& clip, const VoiceState& state, float offset) = 0;
    /// Changes a voice's gain, pitch, looping or pausing. Sources call it on every change and
    /// once a frame for every voice they keep. Unknown or finished voices are ignored.
    virtual void UpdateVoice(VoiceId voice, const VoiceState& state) = 0;
    /// Silences the voice for good. Unknown or finished voices are ignored.
    virtual void StopVoice(VoiceId voice) = 0;

    /// The device sources play through: the silent one until a backend installs its own.
    static AudioDevice& Current();
    /// Makes `device` current (null: a new silent one) and hands back the previous one.
    /// Meant for start-up, before anything plays: voices of the previous device are not
    /// carried over, and clips load again for the new one when next played.
    static std::unique_ptr<AudioDevice> Install(std::unique_ptr<AudioDevice> device);

protected:
    static VoiceId NewVoiceId();

private:
    uint64_t serial;
};

}  // namespace Platform
