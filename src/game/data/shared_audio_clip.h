// SharedAudioClip: one sound that many screens refer to, and the clip that plays it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/data_asset.h"

namespace Bagwright::Data {

class SharedAudioClip final : public Platform::DataAssetOf<SharedAudioClip> {
public:
    SharedAudioClip() = default;
    SharedAudioClip(std::string name, std::string clip) : clip(std::move(clip)) { SetName(std::move(name)); }
    /// `file` is where the content path leads; the clip is named after the record.
    SharedAudioClip(std::string name, std::string clip, const std::filesystem::path& file)
        : SharedAudioClip(name, std::move(clip)) {
        audio = std::make_shared<Platform::AudioClip>(std::move(name), file);
    }

    /// Content path of the sound file.
    const std::string& Clip() const { return clip; }
    /// The clip to play; null for a record made without its file. Copies share it.
    Platform::AudioClip* Audio() const { return audio.get(); }

private:
    std::string clip;
    std::shared_ptr<Platform::AudioClip> audio;
};

}  // namespace Bagwright::Data
