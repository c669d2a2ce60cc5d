// The local achievement file opening a fuzzed achievements.json, listing it, and saving once,
// so the entries it kept are written back and read again.
#include <cstdint>
#include <fstream>

#include "fuzz/fuzz_dir.h"
#include "platform/services/local_game_services.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dir = Fuzz::ScratchDir() / "achievements";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "achievements.json", std::ios::binary | std::ios::trunc);
        out << Fuzz::AsText(data, size);
    }
    {
        Platform::LocalGameServices services(dir);
        services.LoadAchievements([](const std::vector<Platform::AchievementRecord>& list) {
            for (const auto& record : list) (void)(record.progress + static_cast<float>(record.completed));
        });
        services.ReportProgress("Persistent Pack Rat", 0.5f);
    }
    Platform::LocalGameServices again(dir);
    (void)again.Progress("Persistent Pack Rat");
    Fuzz::Empty(dir);
    return 0;
}
