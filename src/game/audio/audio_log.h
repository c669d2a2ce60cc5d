// The audio log: one line for every sound or piece of music that starts or stops, with the
// frame, the clip, the mixer group and the volume it sounds at in dB, so a run without
// speakers can be followed by ear on paper. It watches every audio source of the scene once a
// frame; it lives across scene loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class AudioLog : public Platform::Component {
public:
    /// Writes to `out`, which must outlive the log.
    void SetOutput(std::ostream& out) { output = &out; }
    /// Writes to the file, replacing it; false with `error` naming the file when it cannot be made.
    bool OpenFile(const std::filesystem::path& file, std::string& error);

    /// "-80.0" for silence, else 20 log10 of the gain, one decimal.
    static std::string Decibels(float gain);

protected:
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    struct Watched {
        Platform::Ref<Platform::AudioSource> source;
        const Platform::AudioSource* address = nullptr;
        std::string clip;
        std::string group;
        float time = 0;
        float gain = 0;
        bool sounding = false;
        bool seen = false;
    };
    void Write(const char* what, const Watched& entry);

    std::ostream* output = nullptr;
    std::unique_ptr<std::ofstream> file;
    std::vector<Watched> watched;
};

}  // namespace Bagwright
