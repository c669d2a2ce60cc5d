/*
 * Turns the polled state of the scene's audio sources into start and stop lines. OnAfterFrame
 * compares each source with the Watched entry kept from the frame before, Write prints the
 * differences, and OnDestroy closes whatever still sounds. Because detection is by polling, a
 * sound that starts and ends between two polls leaves no line.
 */
#include "game/audio/audio_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/audio_mixer.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"

namespace Bagwright {
namespace {

std::string ClipName(const Platform::AudioSource& source) {
    const Platform::AudioClip* clip = source.Clip();
    return clip ? clip->GetName() : std::string();
}

std::string GroupName(const Platform::AudioSource& source) {
    const Platform::AudioMixerGroup* group = source.OutputGroup();
    return group ? group->GetName() : "none";
}

}  // namespace

bool AudioLog::OpenFile(const std::filesystem::path& path, std::string& error) {
    auto stream = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*stream) {
        error = "--log-audio: cannot write \"" + path.string() + "\"";
        return false;
    }
    // The stream is installed only once it has opened, so a failed call leaves the earlier output
    // in use.
    file = std::move(stream);
    output = file.get();
    return true;
}

// A gain of 0.5 gives 20 * -0.301, written "-6.0". Zero and negative gains skip the logarithm and
// come out as SilentDb, which is also the floor for tiny gains.
std::string AudioLog::Decibels(float gain) {
    const float dB = gain > 0 ? std::max(Platform::AudioMixer::SilentDb, 20 * std::log10(gain))
                              : Platform::AudioMixer::SilentDb;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", dB == 0 ? 0.0f : dB);
    return text;
}

void AudioLog::Write(const char* what, const Watched& entry) {
    if (!output) return;
    *output << "frame " << Platform::Time::FrameCount() << ' ' << what << ' ' << entry.clip
            << " group " << entry.group << ' ' << Decibels(entry.gain) << " dB\n";
    output->flush();
}

void AudioLog::OnAfterFrame() {
    for (Watched& w : watched) w.seen = false;
    for (Platform::AudioSource* source :
         GetScene().FindObjectsOfType<Platform::AudioSource>(true)) {
        auto it = std::find_if(watched.begin(), watched.end(), [&](const Watched& w) {
            return w.address == source && w.source.Get() == source;
        });
        if (it == watched.end()) {
            watched.push_back(Watched{source, source});
            // push_back may move the entries, so the iterator is taken again.
            it = watched.end() - 1;
        }
        Watched& w = *it;
        w.seen = true;
        // A paused source still counts as sounding, so pausing and resuming write nothing.
        const bool sounding = (source->IsPlaying() || source->IsPaused()) && source->Clip();
        const std::string clip = sounding ? ClipName(*source) : std::string();
        const float time = source->Time();
        // A clip that does not loop and is back near its start was played again.
        const bool restarted =
            sounding && w.sounding && clip == w.clip && !source->Loop() && time + 1e-3f < w.time;
        // The stop goes first, while the entry still holds the old clip, group and gain. Clearing
        // the flag then lets the block below write the new start in the same frame.
        if (w.sounding && (!sounding || clip != w.clip || restarted)) {
            Write("stop", w);
            w.sounding = false;
        }
        if (sounding && !w.sounding) {
            w.clip = clip;
            w.group = GroupName(*source);
            w.sounding = true;
            w.gain = source->EffectiveGain();
            Write("start", w);
        }
        if (sounding) w.gain = source->EffectiveGain();
        w.time = time;
    }
    // Sources gone with their objects stop with them.
    for (const Watched& w : watched) {
        // Only the stored strings and gain are printed, so the vanished source is not touched.
        if (!w.seen && w.sounding) Write("stop", w);
    }
    watched.erase(
        std::remove_if(watched.begin(), watched.end(), [](const Watched& w) { return !w.seen; }),
        watched.end());
}

void AudioLog::OnDestroy() {
    for (const Watched& w : watched) {
        if (w.sounding) Write("stop", w);
    }
    watched.clear();
}

}  // namespace Bagwright
