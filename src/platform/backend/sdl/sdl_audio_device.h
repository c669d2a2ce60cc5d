// The SDL_mixer sound device: decodes WAV and Ogg Vorbis clips into chunks and plays each
// voice on a mixer channel.
//
// Opening a sound device can take a tenth of a second and decoding a long piece of music a
// few frames, so neither happens on the frame's thread: the device opens on its own sound
// thread, which then decodes long clips (and every clip asked for before the device is
// open). A voice started on a clip still being decoded, or before the device is open, starts
// as soon as both are ready, part-way in by the time it waited unless it loops (a loop starts
// from its top). Short clips asked for once the device is open are decoded at once, so an
// effect sounds on the frame that plays it. A page has no threads: there all of it happens at
// once, on the frame's thread.
//
// What it approximates: a pitch other than 1 is played by resampling the clip once per
// pitch (in steps of 0.01, within 0.25 to 3) for clips up to MaxPitchedClipSeconds long;
// longer clips (music) play at their own speed, with a warning the first time. A pitch
// change of a voice already playing takes effect from its next start (again with a warning
// the first time). Playback state itself (time, end, looping) is kept by the platform's
// clock, so a voice told to stop looping stops at most a frame after its pass ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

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
    /// Clips longer than this are decoded on the sound thread.
    float inlineDecodeSeconds = 3;
    /// Called on the sound thread just before it decodes a clip (a test holds decoding back).
    std::function<void(const std::filesystem::path&)> beforeDecode;
    /// Sees every buffer of interleaved samples as it goes to the device, on SDL's audio
    /// thread (a level meter, a test listening).
    std::function<void(std::span<const int16_t>)> mixed;
};

/// Starts SDL's audio and opens the default sound device through SDL_mixer on the sound
/// thread. Without SDL audio at all, logs a warning and returns the silent device; a device
/// that fails to open is reported by a warning on the frame after, and the SDL device then
/// plays silently (sources keep their time either way).
/// Release the device (and the clips it loaded) before SDL_Quit.
std::unique_ptr<AudioDevice> CreateSdlAudioDevice(const SdlAudioSettings& settings = {});

}  // namespace Platform
