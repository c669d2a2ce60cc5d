// The hand on the table: the hints for one held card (every lattice point in reach, in its
// present quarter turn and layer) over a tableau of 30 and of 60 laid cards; and a steady frame
// of the tableau screen with 30 and 60 laid cards while the held card is dragged by the mouse,
// as in the window: the frame's logic, the hover, the draw list and the window's check against
// the frame on screen (no rasterising), median and heap allocations per frame; and the story
// screen's search for room for a loot card that has none. The "cards" counter says how many
// the layout found room for by the rules.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "alloc_counter.h"
#include "full_tableau.h"
#include "game_world.h"
#include "game/content/check_content.h"
#include "game/data/board.h"
#include "game/data/item_requirement.h"
#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/game_scene.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/placement_spots.h"
#include "game/tableau/selection_manager.h"
#include "platform/backend/render/media_services.h"
#include "platform/input/input.h"
#include "platform/input/input_collector.h"
#include "platform/log/log.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/draw_list_snapshot.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"

namespace {

using namespace Bagwright;


double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Quiet {
    Platform::Log::Sink previous = Platform::Log::SetSink([](const Platform::LogEntry&) {});
    ~Quiet() { Platform::Log::SetSink(std::move(previous)); }
};

// The game scene on the shipped content with one player at the tableau, `laid` cards in the
// bag (laid by the rules where they fit, in overlapping rows) and one more card held.
class TableauScreen {
public:
    explicit TableauScreen(int laid) {
        content = Bench::FreshGameWorld();
        if (!content) return;
        std::vector<std::string> missing;
        sceneContent = ResolveGameScene(*content, GameSceneNames{}, missing);
        loop = std::make_unique<Platform::FrameLoop>(scene);
        loop->pollInput = [this] { fingers.Publish(); };
        RegisterGameScene(scene, sceneContent);
        scene.LoadNow(GameSceneName);
        Step(2);
        BoardWizard& wizard = BoardWizard::Instance();
        wizard.SelectOrdinaryGame(1);
        wizard.SelectDecks(BoardWizard::DeckSelection::Bagwright, {sceneContent.baseDeck});
        GameManager::Instance()->SetState(GameState::SquireSelect);
        Step();
        player = TurnManager::Instance()->ActivePlayer();
        player->Squires.emplace_back(content->All<Data::Squire>().front());
        GameManager::Instance()->SetState(GameState::InventorySelect);
        Step(2);
        // The starting cards stand aside; the tableau is laid card by card from the deck.
        player->IsPlacingStartingCards = false;
        LayTableau(laid);
        Step(60);
    }
    ~TableauScreen() {
        loop.reset();
        BoardWizard::Reset();
        Platform::Screen::Reset();
    }

    bool Ready() const { return held != nullptr; }
    void Step(int frames = 1) { loop->RunFrames(frames, 1.0f / 60.0f); }
    Platform::FrameLoop& Loop() { return *loop; }
    Platform::Scene& Scene() { return scene; }
    Card& Held() { return *held; }
    Data::Player& Player() { return *player; }
    int Laid() const { return laid; }
    Platform::InputCollector fingers;

private:
    void LayTableau(int count) {
        const FullTableau table = LayFullTableau(content->All<Data::Card>(), *player, count, [this] { Step(); });
        laid = table.laid;
        held = table.held;
    }

    std::unique_ptr<ContentSet> content;
    GameSceneContent sceneContent;
    Platform::Scene scene;
    std::unique_ptr<Platform::FrameLoop> loop;
    Data::Player* player = nullptr;
    Card* held = nullptr;
    int laid = 0;
};

void BM_HintsForAHeldCard(benchmark::State& state) {
    Quiet quiet;
    TableauScreen screen(static_cast<int>(state.range(0)));
    if (!screen.Ready()) {
        state.SkipWithError("no tableau");
        return;
    }
    std::vector<glm::vec2> spots;
    spots.reserve(1024);
    CardPlacement& rules = *CardPlacement::Instance();
    std::vector<double> times;
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FindLegalSpots(rules, screen.Held(), screen.Player(), spots);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(times);
    state.counters["cards"] = screen.Laid();
    state.counters["spots"] = double(spots.size());
    state.counters["allocs/call"] = double(allocations.Count()) / double(std::max<size_t>(1, times.size()));
}
BENCHMARK(BM_HintsForAHeldCard)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

// What the story screen pays to mark a pile "No room": a loot card tried under a requirement
// no pose meets, so every quarter turn at every lattice point in reach is judged (a pile that
// has room stops at its first legal pose).
void BM_NoRoomForALootCard(benchmark::State& state) {
    Quiet quiet;
    TableauScreen screen(static_cast<int>(state.range(0)));
    if (!screen.Ready()) {
        state.SkipWithError("no tableau");
        return;
    }
    // The held card is the story screen's business only once taken: set it aside.
    SelectionManager::Instance()->ClearSelection();
    screen.Held().GetGameObject().SetActive(false);
    Data::ItemRequirement::Fields f;
    f.Type = Constants::RequirementType::Use;
    f.Amount = 99;
    const Data::ItemRequirement impossible(std::move(f));
    CardPlacement& rules = *CardPlacement::Instance();
    const Data::Card& loot = *screen.Held().Data;
    std::vector<double> times;
    bool room = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        room = HasLegalPose(rules, loot, &impossible, screen.Player());
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        screen.Step();
    }
    state.counters["median_ms"] = Median(times);
    state.counters["cards"] = screen.Laid();
    state.counters["room"] = room ? 1 : 0;
}
BENCHMARK(BM_NoRoomForALootCard)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_SteadyTableauFrameWhileDragging(benchmark::State& state) {
    Quiet quiet;
    TableauScreen screen(static_cast<int>(state.range(0)));
    if (!screen.Ready()) {
        state.SkipWithError("no tableau");
        return;
    }
    const Platform::Camera* camera = Platform::Camera::Main();
    const glm::vec2 grab(camera->WorldToScreenPoint(screen.Held().GetTransform().Position()));
    // The window's mouse: a finger while a button is held, and a pointer that hovers.
    screen.fingers.SetMouseAsTouch(true);
    screen.fingers.MouseMove(grab);
    screen.fingers.MouseButtonEvent(Platform::MouseButton::Left, true, grab);
    screen.Step(30);
    Platform::DrawListBuilder builder;
    Platform::DrawList list;
    Platform::DrawListSnapshot shown;
    builder.Build(screen.Scene(), list);
    shown.Take(list);
    std::vector<double> times;
    uint64_t allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        // Back and forth by a little under a cell, so the card glides between two points.
        const float dx = (frame++ % 20 < 10 ? 1.0f : -1.0f) * 5;
        const glm::vec2 at = grab + glm::vec2(dx * float(frame % 10), 0);
        Bench::AllocationScope scope;
        const auto start = std::chrono::steady_clock::now();
        screen.fingers.MouseMove(at);
        screen.Loop().RunFrame(1.0f / 60.0f);
        builder.Build(screen.Scene(), list);
        if (!shown.Same(list)) shown.Take(list);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        allocations += scope.Count();
    }
    state.counters["median_ms"] = Median(times);
    state.counters["cards"] = screen.Laid();
    state.counters["allocs_per_frame"] = double(allocations) / double(std::max<size_t>(1, times.size()));
    state.counters["held_moving"] = screen.Held().IsBeingMoved ? 1 : 0;
}
BENCHMARK(BM_SteadyTableauFrameWhileDragging)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
