// Cost of one preference write: every Set rewrites the whole store atomically and durably.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/storage/preferences.h"

namespace {

using Platform::Preferences;

// A store the size the game keeps: ~50 keys of all three types.
void BM_PreferencesSetIntFiftyKeys(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bagwright-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    Preferences::Open(dir);
    for (int i = 0; i < 30; ++i) Preferences::SetInt("best_quest_" + std::to_string(i), i * 7);
    for (int i = 0; i < 10; ++i) Preferences::SetFloat("level_" + std::to_string(i), 0.1f * float(i));
    for (int i = 0; i < 10; ++i) Preferences::SetString("name_" + std::to_string(i), "Squire " + std::to_string(i));

    int value = 0;
    for (auto _ : state) Preferences::SetInt("solocount", ++value);

    Preferences::OpenInMemory();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_PreferencesSetIntFiftyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
