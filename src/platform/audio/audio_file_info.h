// What the header of a sound file says: its format, channels, sample rate and length. Read
// without decoding, so every device (the silent one included) knows a clip's length and
// rejects a bad file with the same message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Platform {

enum class AudioFileFormat { Wav, OggVorbis };

struct AudioFileInfo {
    AudioFileFormat format = AudioFileFormat::Wav;
    int channels = 0;
    int frequency = 0;  // sample frames per second
    uint64_t frames = 0;
    float Length() const { return frequency > 0 ? float(double(frames) / frequency) : 0.0f; }
};

/// Reads the header of a WAV (PCM or float) or Ogg Vorbis file held in `bytes`. On a fault
/// returns false with `error` saying which part of the file is wrong and what was expected.
bool ReadAudioFileInfo(std::span<const uint8_t> bytes, AudioFileInfo& info, std::string& error);

/// Reads the whole file into `bytes` and its header into `info`. The error names the file.
bool ReadAudioFile(const std::filesystem::path& file, std::vector<uint8_t>& bytes, AudioFileInfo& info,
                   std::string& error);

}  // namespace Platform
