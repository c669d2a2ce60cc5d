// The SDL_mixer sound device: decodes WAV and Ogg Vorbis clips into chunks and plays each
// voice on a mixer channel.
//
// What it approximates: a pitch other than 1 is played by resampling the clip once per
// pitch (in steps of 0.01, within 0.25 to 3) for clips up to MaxPitchedClipSeconds long;
// longer clips (music) play at their own speed, with a warning the first time. A pitch
// change of a voice already playing takes effect from its next start (again with a warning
// the first time). Playback state itself (time, end, looping) is kept by the platform's
// clock, so a voice told to stop looping stops at most a frame after its pass ends.
#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

namespace Platform {

struct SdlAudioSettings {
    int frequency = 44100;
    int channels = 2;
    /// Sample frames per buffer: lower is quicker to respond, higher is safer from gaps.
    int bufferFrames = 1024;
    /// Mixer channels to begin with; more are added when every one is in use.
    int voices = 16;
    float maxPitchedClipSeconds = 10;
};

/// Opens the default sound device through SDL_mixer. With none to open (a headless machine,
/// CI), logs a warning and returns the silent device, so playback still keeps its time.
/// Release the device (and the clips it loaded) before SDL_Quit.
std::unique_ptr<AudioDevice> CreateSdlAudioDevice(const SdlAudioSettings& settings = {});

}  // namespace Platform
