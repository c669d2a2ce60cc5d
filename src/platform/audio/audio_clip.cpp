/*
 * Loads a clip's audio through the current device and keeps the outcome as a state that decides
 * what the next call does: reuse the data, refuse, or load.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio_device.h"
#include "platform/log/log.h"

namespace Platform {

AudioClip::AudioClip(std::string name, std::filesystem::path file) : file(std::move(file)) {
    SetName(std::move(name));
}

bool AudioClip::LoadAudioData() {
    AudioDevice& device = AudioDevice::Current();
    switch (state) {
        case AudioClipLoadState::Loaded:
            // Data made by another device does not count as loaded and falls through to a fresh
            // load.
            if (data && data->DeviceSerial() == device.Serial()) return true;
            break;
        case AudioClipLoadState::Failed:
        case AudioClipLoadState::Loading:  // a load already under way further up the stack
            return false;
        case AudioClipLoadState::Unloaded:
            break;
    }
    // Set before the device is called, so a nested call returns false above instead of loading
    // again.
    state = AudioClipLoadState::Loading;
    ClipLoad load;
    if (!device.LoadClip(file, load)) {
        // Data from an earlier device is dropped too, while length, channels and frequency keep
        // their last good values.
        data.reset();
        state = AudioClipLoadState::Failed;
        loadError = std::move(load.error);
        Log::Error("Audio clip '" + GetName() + "' failed to load: " + loadError, this);
        return false;
    }
    data = std::move(load.data);
    length = load.info.Length();
    channels = load.info.channels;
    frequency = load.info.frequency;
    loadError.clear();
    state = AudioClipLoadState::Loaded;
    return true;
}

void AudioClip::UnloadAudioData() {
    data.reset();
    loadError.clear();
    state = AudioClipLoadState::Unloaded;
}

}  // namespace Platform
