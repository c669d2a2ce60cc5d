/*
 * Builds a WAV file in memory, a 44-byte header followed by 16-bit samples, and can write it to
 * disk. Numbers go out low byte first, as the format requires, whatever the host's byte order.
 */
#include "support/test_wav.h"

#include <cmath>
#include <fstream>
#include <numbers>

namespace TestSupport {
namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, uint16_t(v & 0xFFFF));
    Put16(out, uint16_t(v >> 16));
}
// Copies exactly four characters, without the terminator, so a tag must not be shorter.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> MakeTestWav(uint32_t frames, uint32_t frequency, uint16_t channels) {
    const uint16_t blockAlign = uint16_t(channels * 2);
    const uint32_t dataSize = frames * blockAlign;
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // Counts the bytes after this field: the 44-byte header less its first 8, plus the samples.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, frequency);
    Put32(out, frequency * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (uint32_t i = 0; i < frames; ++i) {
        // At 0.2 of full scale the peak is about 6553, well inside 16 bits.
        const double s = 0.2 * std::sin(2 * std::numbers::pi * 440.0 * i / frequency);
        // Each channel gets the same sample, interleaved frame by frame.
        for (uint16_t c = 0; c < channels; ++c) Put16(out, uint16_t(int16_t(std::lround(s * 32767))));
    }
    return out;
}

std::filesystem::path WriteTestWav(const std::filesystem::path& file, float seconds, uint32_t frequency,
                                   uint16_t channels) {
    // Half a second at 8000 gives 4000 frames.
    const auto bytes = MakeTestWav(uint32_t(std::lround(double(seconds) * frequency)), frequency, channels);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return file;
}

}  // namespace TestSupport
