// Laying one more card on a stack of 100, 500 and 1,000 cards on one spot, rules, covering and
// the score update included. The buried cards can neither be seen nor neighbour anything, so
// the cost of a lay should barely move with the height of the stack.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/content/content_loader.h"
#include "game/data/card.h"
#include "game/data/shared_float.h"
#include "game/data/squire.h"
#include "framework/core/logger.h"
#include "game/flow/score_manager.h"
#include "game/flow/tableau_session.h"
#include "game/tableau/card.h"
#include "platform/log/log.h"

namespace {

using namespace Bagwright;

class Stack {
public:
    Stack() {
        content = std::move(LoadContent(std::filesystem::path(PM_SOURCE_DIR) / "tests/game/tableau/content").Content);
        TableauSessionSettings settings;
        settings.snapDist = content->Find<SharedFloat>("snap_distance");
        session = std::make_unique<TableauSession>(settings);
        session->ActivePlayer().Squires = {content->Find<Data::Squire>("Pell")};
        card = content->Find<Data::Card>("Armoury");
    }

    bool Ok() const { return card && session; }
    void UpdateScore() { session->Scores().UpdatePlayerScore(session->ActivePlayer()); }

    /// Lays the card on the spot and confirms it, as the scenario runner does.
    void LayOne() {
        Card* laid = session->Lay(*card, CardLay{});
        if (laid) session->Confirm(*laid);
        session->Loop().RunFrame(0);
    }

private:
    std::unique_ptr<ContentSet> content;
    std::unique_ptr<TableauSession> session;
    const Data::Card* card = nullptr;
};

void BM_LayOnAStack(benchmark::State& state) {
    Platform::Log::Sink previous = Platform::Log::SetSink([](const Platform::LogEntry&) {});
    Stack stack;
    if (!stack.Ok()) state.SkipWithError("the tableau test content did not load");
    for (int64_t i = 0; stack.Ok() && i < state.range(0); ++i) stack.LayOne();
    for (auto _ : state) stack.LayOne();
    state.counters["cards below"] = static_cast<double>(state.range(0));
    Platform::Log::SetSink(std::move(previous));
}
BENCHMARK(BM_LayOnAStack)->Arg(100)->Arg(500)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

/// The score update alone on the same stacks: it reads what is in play, one card's items.
void BM_ScoreUpdateOnAStack(benchmark::State& state) {
    Pellmont::Logger::ScopedSwitch logging(false);
    Platform::Log::Sink previous = Platform::Log::SetSink([](const Platform::LogEntry&) {});
    Stack stack;
    if (!stack.Ok()) state.SkipWithError("the tableau test content did not load");
    for (int64_t i = 0; stack.Ok() && i < state.range(0); ++i) stack.LayOne();
    for (auto _ : state) stack.UpdateScore();
    state.counters["cards below"] = static_cast<double>(state.range(0));
    Platform::Log::SetSink(std::move(previous));
}
BENCHMARK(BM_ScoreUpdateOnAStack)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
