// The tableau's rules at play scale: a tableau of 30 cards (and 60, to see how cost grows)
// laid one by one through the real rules in overlapping rows, each at the first legal lattice
// point near its place; then
// validating the next card, the adjacency and covering queries of every visible item, and a
// full score update. Reports the median of repeated runs and heap allocations per call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "game/data/bag.h"
#include "game/data/card.h"
#include "game/data/item.h"
#include "game/data/shared_float.h"
#include "game/flow/score_manager.h"
#include "game/flow/tableau_session.h"
#include "game/sim/placement_search.h"
#include "game/tableau/card.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/item.h"
#include "platform/log/log.h"
#include "platform/physics2d/collider_registry.h"
#include "platform/scene/transform.h"

namespace {

using namespace Bagwright;
using Constants::ItemType;
using Data::BagTransform;

// Cards with most of their cells filled, so neighbours and covering are common.
class BenchContent {
public:
    BenchContent() {
        const auto& sword = AddItem("sword", ItemType::Weapon, {{0, 0, 1, 1}});
        const auto& longSword = AddItem("long_sword", ItemType::Weapon, {{0, 0, 1, 2}});
        const auto& shield = AddItem("shield", ItemType::Armour, {{0, 0, 2, 1}});
        const auto& coin = AddItem("coin", ItemType::Valuable, {{0, 0, 1, 1}});
        const auto& tome = AddItem("tome", ItemType::Magic, {{0, 0, 1, 1}});
        const auto& nail = AddItem("nail", ItemType::Junk, {{0, 0, 1, 1}});
        const auto& potion = AddItem("potion", ItemType::Potion, {{0, 0, 1, 1}});
        const auto& rune = AddItem("rune", ItemType::Rune, {{0, 0, 1, 1}});
        using enum Constants::ItemOrientation;
        // Rows and columns at the edges hold single cells, so a neighbour laid over one edge
        // hides whole items; every edge has a non-junk item to rest on the card it overlaps.
        AddCard("merchant", {{sword, {0, 0}, Zero}, {coin, {1, 0}, Zero}, {nail, {2, 0}, Zero}, {tome, {0, 1}, Zero},
                             {longSword, {1, 1}, Zero}, {rune, {2, 1}, Zero}, {potion, {0, 2}, Zero}, {coin, {2, 2}, Zero},
                             {sword, {0, 3}, Zero}, {tome, {2, 3}, Zero}});
        AddCard("armoury", {{coin, {0, 0}, Zero}, {rune, {1, 0}, Zero}, {potion, {2, 0}, Zero}, {sword, {0, 1}, Zero},
                            {shield, {1, 1}, Ninety}, {sword, {2, 1}, Zero}, {nail, {0, 2}, Zero}, {tome, {2, 2}, Zero},
                            {rune, {0, 3}, Zero}, {coin, {1, 3}, Zero}});
        AddCard("library", {{tome, {0, 0}, Zero}, {tome, {2, 0}, Zero}, {coin, {0, 1}, Zero}, {rune, {1, 1}, Zero},
                            {nail, {2, 1}, Zero}, {longSword, {1, 2}, Zero}, {sword, {2, 3}, Zero}, {potion, {0, 3}, Zero}});
        snap = std::make_unique<SharedFloat>("snap_distance", 1.0f);
    }

    const std::vector<std::unique_ptr<Data::Card>>& Cards() const { return cards; }
    const SharedFloat& Snap() const { return *snap; }
    const Data::Item& VoidRune() const { return *items.back(); }

private:
    const Data::Item& AddItem(std::string name, ItemType type, std::vector<Data::CellRect> bounds) {
        Data::Item::Fields f;
        f.Type = type;
        f.Bounds = std::move(bounds);
        items.push_back(std::make_unique<Data::Item>(std::move(name), std::move(f)));
        return *items.back();
    }
    void AddCard(std::string name, std::vector<BagTransform> contents) {
        Data::Bag::Fields b;
        b.Contents = std::move(contents);
        bags.push_back(std::make_unique<Data::Bag>(name + "_bag", std::move(b)));
        Data::Card::Fields c;
        c.Bag = bags.back().get();
        cards.push_back(std::make_unique<Data::Card>(std::move(name), std::move(c)));
    }

    std::vector<std::unique_ptr<Data::Item>> items;
    std::vector<std::unique_ptr<Data::Bag>> bags;
    std::vector<std::unique_ptr<Data::Card>> cards;
    std::unique_ptr<SharedFloat> snap;
};

const BenchContent& Content() {
    static const BenchContent content;
    return content;
}

// Where card `index` would go in a serpentine of rows six cards wide: each card overlaps the
// one before by a column (or, turning into the next row, by a row) and the row below by a row.
CardLay Preferred(int index) {
    constexpr int RowLength = 6;
    const int row = index / RowLength;
    const int col = index % RowLength;
    return {(row % 2 == 0 ? col : RowLength - 1 - col) * 2, row * 3, 0, false};
}

// Lattice points in rings around `centre`, nearest first, each upright and turned.
std::vector<CardLay> Around(CardLay centre, int reach) {
    std::vector<CardLay> out;
    for (int ring = 0; ring <= reach; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                if (std::max(std::abs(x), std::abs(y)) != ring) continue;
                out.push_back({centre.x + x, centre.y + y, 0, false});
                out.push_back({centre.x + x, centre.y + y, 1, false});
            }
        }
    }
    return out;
}

void MoveTo(Card& card, const CardLay& lay, int& turns) {
    auto* orientation = card.GetComponent<CardOrientation>();
    while (turns != lay.turns) {
        orientation->Rotate(1);
        turns = (turns + 1) % 4;
    }
    CardGrid* grid = card.GetComponent<CardGrid>();
    const glm::vec2 at = glm::vec2(lay.x, lay.y) + grid->Offset * grid->Pitch();
    card.GetTransform().SetPosition({at.x, at.y, card.GetTransform().Position().z});
    grid->Snap();
}

/// Lays card `index` at its place in the serpentine, or the nearest legal point around it;
/// returns it still selected and unconfirmed, or null when nothing nearby is legal.
Card* LayNext(TableauSession& session, int index) {
    const auto& cards = Content().Cards();
    const CardLay preferred = Preferred(index);
    Card* card = session.Lay(*cards[static_cast<size_t>(index) % cards.size()], preferred);
    int turns = 0;
    for (const CardLay& lay : Around(preferred, 3)) {
        MoveTo(*card, lay, turns);
        if (session.Placement().Validate(*card, session.ActivePlayer())) return card;
    }
    session.Discard(*card);
    return nullptr;
}

/// A tableau of `count` cards laid by the rules, and the next card lying legally on it.
struct LaidTableau {
    std::unique_ptr<TableauSession> session;
    Card* next = nullptr;
    std::vector<Item*> visible;
    int laid = 0;
    size_t boxes = 0;

    explicit LaidTableau(int count) {
        TableauSessionSettings settings;
        settings.snapDist = &Content().Snap();
        settings.voidRune = &Content().VoidRune();
        settings.hideRune = &Content().VoidRune();
        session = std::make_unique<TableauSession>(settings);
        for (int i = 0; laid < count && i < count * 4; ++i) {
            Card* card = LayNext(*session, laid);
            if (!card) continue;
            card->FinalizePlacement();
            ++laid;
            session->Loop().RunFrame(0);
        }
        next = LayNext(*session, laid);
        for (const auto& ref : session->ActivePlayer().Items()) {
            if (auto* item = dynamic_cast<Item*>(ref.Get())) visible.push_back(item);
        }
        boxes = Platform::ColliderRegistry::Colliders().size();
    }
};

// Keeps the game's logging (every score update writes the scores) out of the timings' output.
struct Quiet {
    Platform::Log::Sink previous = Platform::Log::SetSink([](const Platform::LogEntry&) {});
    ~Quiet() { Platform::Log::SetSink(std::move(previous)); }
};

void Report(benchmark::State& state, const LaidTableau& t, const Bench::AllocationScope& scope, int callsPerIteration) {
    state.counters["allocs/call"] =
        benchmark::Counter(double(scope.Count()) / callsPerIteration, benchmark::Counter::kAvgIterations);
    state.counters["cards"] = t.laid;
    state.counters["items"] = static_cast<double>(t.visible.size());
    state.counters["boxes"] = static_cast<double>(t.boxes);
}

void BM_ValidateNextCard(benchmark::State& state) {
    Quiet quiet;
    LaidTableau t(static_cast<int>(state.range(0)));
    if (!t.next) {
        state.SkipWithError("no legal place for the next card");
        return;
    }
    Data::Player& player = t.session->ActivePlayer();
    Bench::AllocationScope allocations;
    for (auto _ : state) benchmark::DoNotOptimize(t.session->Placement().Validate(*t.next, player));
    Report(state, t, allocations, 1);
}

// The bot's whole search for the next card: the snapshot, then every pose on top and at the
// bottom under no requirement, with the estimates.
void BM_SearchNextCard(benchmark::State& state) {
    Quiet quiet;
    LaidTableau t(static_cast<int>(state.range(0)));
    if (!t.next) {
        state.SkipWithError("no legal place for the next card");
        return;
    }
    Data::Player& player = t.session->ActivePlayer();
    size_t found = 0;
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        PlacementSearch search(*t.next, player);
        found = search.Enumerate({PlacementChoice{nullptr, true}}).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["legal"] = static_cast<double>(found);
    Report(state, t, allocations, 1);
}

// The item queries are each timed over every visible item in turn: per call, on average.
template <class Query>
void OverEveryItem(benchmark::State& state, Query query) {
    Quiet quiet;
    LaidTableau t(static_cast<int>(state.range(0)));
    if (t.next) t.session->Discard(*t.next);
    size_t i = 0;
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        query(*t.visible[i]);
        if (++i == t.visible.size()) i = 0;
    }
    Report(state, t, allocations, 1);
}

void BM_GetAdjacentItems(benchmark::State& state) {
    OverEveryItem(state, [](Item& item) { benchmark::DoNotOptimize(item.GetAdjacentItems()); });
}

void BM_IsCovered(benchmark::State& state) {
    OverEveryItem(state, [](Item& item) { benchmark::DoNotOptimize(item.IsCovered()); });
}

void BM_IsFullyCovered(benchmark::State& state) {
    OverEveryItem(state, [](Item& item) { benchmark::DoNotOptimize(item.IsFullyCovered()); });
}

void BM_UpdatePlayerScoreOnTheTableau(benchmark::State& state) {
    Quiet quiet;
    LaidTableau t(static_cast<int>(state.range(0)));
    if (t.next) t.session->Discard(*t.next);
    Data::Player& player = t.session->ActivePlayer();
    t.session->Scores().UpdatePlayerScore(player);
    Bench::AllocationScope allocations;
    for (auto _ : state) t.session->Scores().UpdatePlayerScore(player);
    Report(state, t, allocations, 1);
}

#define TABLEAU_BENCH(fn) BENCHMARK(fn)->Arg(30)->Arg(60)->Repetitions(5)->ReportAggregatesOnly(true)
TABLEAU_BENCH(BM_ValidateNextCard);
TABLEAU_BENCH(BM_SearchNextCard);
TABLEAU_BENCH(BM_GetAdjacentItems);
TABLEAU_BENCH(BM_IsCovered);
TABLEAU_BENCH(BM_IsFullyCovered);
TABLEAU_BENCH(BM_UpdatePlayerScoreOnTheTableau);

}  // namespace
