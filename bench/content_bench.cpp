// Loading content files far larger than any the game ships: a file at the size limit (8 MB)
// of 300,000 small records, and a tenth of it, so the cost per record shows whether loading
// stays linear in the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/content/content_loader.h"

namespace {

namespace fs = std::filesystem;

/// A content folder holding one shared_floats.json of `records` records, removed at the end.
class BigContent {
public:
    explicit BigContent(int records) {
        char pattern[] = "/tmp/bagwright-bench-XXXXXX";
        dir = ::mkdtemp(pattern);
        std::ofstream out(dir / "shared_floats.json", std::ios::binary);
        out << "{\n";
        for (int i = 0; i < records; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "%s\"f%06d\":{\"value\":%d}", i == 0 ? "" : ",\n", i, i % 1000);
            out << line;
        }
        out << "\n}\n";
    }
    ~BigContent() { fs::remove_all(dir); }
    BigContent(const BigContent&) = delete;
    BigContent& operator=(const BigContent&) = delete;

    const fs::path& Dir() const { return dir; }
    std::uintmax_t Bytes() const { return fs::file_size(dir / "shared_floats.json"); }

private:
    fs::path dir;
};

void BM_LoadContentRecords(benchmark::State& state) {
    const BigContent content(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Bagwright::ContentLoadResult result = Bagwright::LoadContent(content.Dir());
        if (!result.Ok()) state.SkipWithError("the generated content did not load");
        benchmark::DoNotOptimize(result.Content.get());
    }
    state.counters["file MB"] = static_cast<double>(content.Bytes()) / (1024.0 * 1024.0);
    state.counters["time per record"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadContentRecords)->Arg(30'000)->Arg(300'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
