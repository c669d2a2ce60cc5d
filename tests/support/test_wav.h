// Writes short generated sound files for tests: a quiet sine tone as 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace TestSupport {

/// The bytes of a WAV file holding `frames` sample frames of a 440 Hz tone.
std::vector<uint8_t> MakeTestWav(uint32_t frames, uint32_t frequency = 8000, uint16_t channels = 1);

/// Writes a tone `seconds` long (rounded to whole frames) to `file`; returns `file`.
std::filesystem::path WriteTestWav(const std::filesystem::path& file, float seconds, uint32_t frequency = 8000,
                                   uint16_t channels = 1);

}  // namespace TestSupport
