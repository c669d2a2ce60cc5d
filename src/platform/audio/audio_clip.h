// A sound clip: a WAV or Ogg Vorbis file under content, its length and format, and whether
// its audio data is loaded. The current audio device decodes it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/scene/data_asset.h"
#include "platform/scene/enum_names.h"

namespace Platform {

enum class AudioClipLoadState { Unloaded, Loading, Loaded, Failed };

template <>
struct EnumTable<AudioClipLoadState> {
    static constexpr std::pair<AudioClipLoadState, std::string_view> entries[] = {
        {AudioClipLoadState::Unloaded, "Unloaded"},
        {AudioClipLoadState::Loading, "Loading"},
        {AudioClipLoadState::Loaded, "Loaded"},
        {AudioClipLoadState::Failed, "Failed"},
    };
};

/// Decoded audio as one device keeps it. Devices derive their own; it never changes once
/// made, so copies of a clip share it.
class AudioClipData {
public:
    explicit AudioClipData(uint64_t deviceSerial) : deviceSerial(deviceSerial) {}
    virtual ~AudioClipData() = default;
    AudioClipData(const AudioClipData&) = delete;
    AudioClipData& operator=(const AudioClipData&) = delete;

    /// The device that made it (`AudioDevice::Serial`).
    uint64_t DeviceSerial() const { return deviceSerial; }

private:
    uint64_t deviceSerial;
};

class AudioClip final : public DataAssetOf<AudioClip> {
public:
    AudioClip(std::string name, std::filesystem::path file);

    const std::filesystem::path& File() const { return file; }
    /// Seconds; 0 until first loaded.
    float Length() const { return length; }
    /// 0 until first loaded.
    int Channels() const { return channels; }
    /// Sample frames per second of the file; 0 until first loaded.
    int Frequency() const { return frequency; }
    AudioClipLoadState LoadState() const { return state; }
    /// Why the last load failed; empty otherwise.
    const std::string& LoadError() const { return loadError; }

    /// Decodes the file with the current audio device, at once; the state is Loading only
    /// during the call. True when the data is loaded. A missing or undecodable file is
    /// logged as an error naming the file and leaves the clip Failed; later calls return
    /// false without trying again until UnloadAudioData. Data loaded by a device that has
    /// since been replaced is loaded again for the current one.
    bool LoadAudioData();
    /// Frees the decoded data (voices already playing it keep theirs) and returns to Unloaded.
    void UnloadAudioData();

    /// The decoded data for devices; null unless loaded.
    const std::shared_ptr<const AudioClipData>& Data() const { return data; }

    void OnUnload() override { UnloadAudioData(); }

private:
    std::filesystem::path file;
    float length = 0;
    int channels = 0;
    int frequency = 0;
    AudioClipLoadState state = AudioClipLoadState::Unloaded;
    std::string loadError;
    std::shared_ptr<const AudioClipData> data;
};

}  // namespace Platform
