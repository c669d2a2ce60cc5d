/*
 * Plays nothing but keeps a record and a clock for each voice, so voices end and report positions
 * as if they were heard. StartVoice adds a record, UpdateVoice passes changes to its clock, and
 * StopVoice removes it. A voice that runs out stays in the list until the next StartVoice, so
 * every lookup tests the clock as well.
 */
#include "platform/audio/headless_audio_device.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/loop/time.h"

namespace Platform {
namespace {

// The same time AudioSource uses, so the clocks on both sides advance together.
float Now() { return Time::UnscaledSinceStart(); }

}  // namespace

// Counts every attempt, failed ones included. The bytes serve only to check the header and are
// dropped; the clip data holds just this device's serial.
bool HeadlessAudioDevice::LoadClip(const std::filesystem::path& file, ClipLoad& out) {
    ++loads;
    std::vector<uint8_t> bytes;
    if (!ReadAudioFile(file, bytes, out.info, out.error)) return false;
    out.data = std::make_shared<AudioClipData>(Serial());
    return true;
}

VoiceId HeadlessAudioDevice::StartVoice(const AudioClip& clip, const VoiceState& state, float offset) {
    // Clearing here keeps the list from growing with voices that ended by themselves.
    DropFinished();
    Voice voice{NewVoiceId(), clip.GetName(), state, {}};
    // The delay is 0 because the source has already waited it out.
    voice.clock.Start(Now(), clip.Length(), state.pitch, state.loop, 0, offset);
    if (state.paused) voice.clock.Pause(Now());
    voices.push_back(std::move(voice));
    return voices.back().id;
}

void HeadlessAudioDevice::UpdateVoice(VoiceId id, const VoiceState& state) {
    Voice* voice = Find(id);
    if (!voice) return;
    const float now = Now();
    // Sources send the state every frame, so pitch and loop go to the clock only when they differ.
    // The stored state must therefore be replaced last.
    if (state.pitch != voice->state.pitch) voice->clock.SetPitch(now, state.pitch);
    if (state.loop != voice->state.loop) voice->clock.SetLoop(now, state.loop);
    if (state.paused) voice->clock.Pause(now);
    else voice->clock.Resume(now);
    voice->state = state;
}

void HeadlessAudioDevice::StopVoice(VoiceId id) {
    std::erase_if(voices, [id](const Voice& v) { return v.id == id; });
}

std::vector<HeadlessAudioDevice::VoiceInfo> HeadlessAudioDevice::Voices() const {
    std::vector<VoiceInfo> list;
    for (const Voice& v : voices) {
        if (v.clock.IsActive(Now())) list.push_back(Describe(v));
    }
    return list;
}

std::optional<HeadlessAudioDevice::VoiceInfo> HeadlessAudioDevice::FindVoice(VoiceId id) const {
    for (const Voice& v : voices) {
        if (v.id == id && v.clock.IsActive(Now())) return Describe(v);
    }
    return std::nullopt;
}

// The pointer leads into the list, so it must not be kept across StartVoice or StopVoice.
HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId id) {
    for (Voice& v : voices) {
        if (v.id == id && v.clock.IsActive(Now())) return &v;
    }
    return nullptr;
}

void HeadlessAudioDevice::DropFinished() {
    const float now = Now();
    std::erase_if(voices, [now](const Voice& v) { return !v.clock.IsActive(now); });
}

HeadlessAudioDevice::VoiceInfo HeadlessAudioDevice::Describe(const Voice& v) {
    return VoiceInfo{v.id, v.clipName, v.state, v.clock.Position(Now())};
}

}  // namespace Platform
