// The preference store opening a fuzzed preferences.json, reading it, and saving once, so the
// good entries it kept are written back and read again.
#include <cstdint>
#include <fstream>

#include "fuzz/fuzz_dir.h"
#include "platform/storage/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dir = Fuzz::ScratchDir() / "preferences";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "preferences.json", std::ios::binary | std::ios::trunc);
        out << Fuzz::AsText(data, size);
    }
    Platform::Preferences::Open(dir);
    (void)Platform::Preferences::GetInt("solocount", 0);
    (void)Platform::Preferences::GetFloat("volume", 0);
    (void)Platform::Preferences::GetString("name", "");
    Platform::Preferences::SetInt("fuzzed", static_cast<int32_t>(size));
    Platform::Preferences::Open(dir);
    Platform::Preferences::OpenInMemory();
    Fuzz::Empty(dir);
    return 0;
}
