// A full score update of a player whose tableau holds 30 and 60 cards laid by the placement
// rules, with a squire whose bonuses and junk rules all take part. Reports the visible items
// scored and heap allocations per update beside the time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "framework/core/logger.h"
#include "game/data/bag.h"
#include "game/data/board.h"
#include "game/data/card.h"
#include "game/data/item.h"
#include "game/data/junk_rule.h"
#include "game/data/shared_float.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/tableau_neighbours.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/card_template.h"
#include "game/tableau/item.h"
#include "platform/log/log.h"
#include "platform/physics2d/collider_registry.h"
#include "platform/loop/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace {

using namespace Bagwright;
using Constants::ItemType;

constexpr int CardLayer = 8;
constexpr int ItemLayer = 9;

/// Content and scene of one benchmark tableau; everything it makes it owns.
class ScoringTableau {
public:
    // The order matters: content first, because the managers take the void rune from it, then the
    // managers, then the board with its one player, and only then the cards, whose placement needs
    // both the player and the factory.
    explicit ScoringTableau(int cardCount) {
        // Setting up is not measured; keep its start-up notices out of the report.
        Platform::Log::Sink previous = Platform::Log::SetSink([](const Platform::LogEntry&) {});
        // Card contents, candidate order and so the whole tableau come from this one random
        // sequence. An extra draw anywhere in the setup changes the tableau, and timings taken
        // before and after such a change no longer compare.
        Platform::Random::Seed(20261223);
        MakeContent();
        {
            Platform::Scene::ConstructionScope scope(scene);
            Platform::GameObject& managers = scene.CreateObject("Managers");
            boards = &managers.AddComponent<BoardManager>();
            turns = &managers.AddComponent<TurnManager>();
            scores = &managers.AddComponent<ScoreManager>();
            scores->voidRune = items.front().get();
            placement = &managers.AddComponent<CardPlacement>();
            factory = &managers.AddComponent<CardFactory>();
            // Card faces and item boxes on layers of their own, as the game scene lays them.
            factory->itemLayer = ItemLayer;
            CardTemplateSettings settings;
            // The template settings take the address of the member, so pitch has to live as long
            // as the cards that use it.
            settings.snapDist = &pitch;
            settings.cardLayer = CardLayer;
            factory->cardTemplate = MakeCardTemplate(settings);
        }
        // The deck stays empty because cards are laid directly rather than drawn. The player must
        // be in the list before the board is set, since the next steps ask for player 0.
        auto board = std::make_unique<Data::Board>();
        board->Deck = std::make_unique<Data::Deck>();
        board->Players = std::make_shared<Data::PlayerList>();
        board->Players->push_back(std::make_unique<Data::Player>());
        boards->SetBoard(std::move(board), false);
        turns->SetActivePlayer(0);
        Player().Squires = {squire.get()};
        // Only forty card records exist, so larger tableaux reuse them: with 60 asked for, records
        // 0 to 39 are laid once and 0 to 19 are tried a second time, each as a new card object.
        for (int i = 0; i < cardCount; ++i) LayLegally(*cards[static_cast<size_t>(i) % cards.size()]);
        Platform::Log::SetSink(std::move(previous));
    }

    Data::Player& Player() { return *boards->GetPlayer(0); }
    ScoreManager& Scores() { return *scores; }
    // Can be lower than the count asked for, because a card that fits nowhere is dropped.
    int Laid() const { return laid; }

private:
    // Every item covers a single cell. The record sits behind a unique_ptr, so the returned
    // reference and pointers taken to it stay valid when the items vector grows.
    const Data::Item& AddItem(const std::string& name, ItemType type) {
        Data::Item::Fields f;
        f.Type = type;
        f.Bounds = {Data::CellRect{0, 0, 1, 1}};
        items.push_back(std::make_unique<Data::Item>(name, f));
        return *items.back();
    }

    void MakeContent() {
        // Must stay the first item, as the constructor takes items.front() for the void rune. The
        // junk rules below also pick items by position, so entries may only be added to the pool
        // at its end.
        AddItem("Void Rune", ItemType::Rune);
        const std::pair<const char*, ItemType> pool[] = {
            {"Sword", ItemType::Weapon},  {"Axe", ItemType::Weapon},        {"Shield", ItemType::Armour},
            {"Helmet", ItemType::Armour}, {"Spell Book", ItemType::Magic},  {"Gold", ItemType::Valuable},
            {"Nail", ItemType::Junk},     {"Boot", ItemType::Junk},         {"Potion", ItemType::Potion},
            {"Fire Rune", ItemType::Rune}, {"Ice Rune", ItemType::Rune},
        };
        for (const auto& [name, type] : pool) AddItem(name, type);

        // Forty cards of four to six items on random cells.
        for (int c = 0; c < 40; ++c) {
            Data::Bag::Fields bag;
            std::vector<Data::Cell> cells;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 3; ++x) cells.push_back({x, y});
            // The upper bound is exclusive, giving 4, 5 or 6 items; the index draws below rely on
            // the same rule to stay inside their lists.
            const int count = Platform::Random::Range(4, 7);
            for (int k = 0; k < count; ++k) {
                // Picks among the cells still free and erases the chosen one afterwards, so no two
                // items share a cell. At most 6 of the 12 cells are used, so the list cannot run
                // empty. Items themselves are drawn with repetition, and a card may carry the same
                // one twice.
                const size_t pick = static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(cells.size())));
                const auto& record = *items[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(items.size())))];
                bag.Contents.emplace_back(record, cells[pick], Constants::ItemOrientation::Zero);
                cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
            }
            bags.push_back(std::make_unique<Data::Bag>("bag_" + std::to_string(c), std::move(bag)));
            cards.push_back(std::make_unique<Data::Card>("card_" + std::to_string(c), Data::Card::Fields{{}, {}, bags.back().get()}));
        }

        // Position 7 is the Nail, counting the Void Rune as 0; position 8, used by the adjacent
        // rule, is the Boot.
        Data::SingleJunkRule::Fields single{{items[7].get()}, 1};
        rules.push_back(std::make_unique<Data::SingleJunkRule>("single", Data::JunkRule::Fields{}, single));
        rules.push_back(std::make_unique<Data::IdenticalJunkRule>("identical", Data::JunkRule::Fields{},
                                                                  Data::IdenticalJunkRule::Fields{2, 1, false}));
        Data::AdjacentJunkRule::Fields adjacent{{items[8].get()}, 2, Constants::AdjacentRule::Type, ItemType::Weapon};
        rules.push_back(std::make_unique<Data::AdjacentJunkRule>("adjacent", Data::JunkRule::Fields{}, adjacent));
        Data::Squire::Fields s;
        // The squire gets raw pointers, while the rules vector keeps ownership.
        for (const auto& rule : rules) s.JunkRules.emplace_back(rule.get());
        for (auto [a, b, bonus] : {std::tuple{ItemType::Weapon, ItemType::Armour, 2},
                                   std::tuple{ItemType::Magic, ItemType::Rune, 1},
                                   std::tuple{ItemType::Valuable, ItemType::Valuable, 1}}) {
            Data::AdjacentItemBonus::Fields f;
            f.Type1 = a;
            f.Type2 = b;
            f.Bonus = bonus;
            s.AdjacentBonuses.emplace_back(f);
        }
        squire = std::make_unique<Data::Squire>("squire", std::move(s));
    }

    /// Tries lattice points around the tableau in a seeded order until the rules accept one;
    /// a card no point accepts is left out, as a player's unconfirmed card would be.
    void LayLegally(const Data::Card& data) {
        Card* card = factory->CreateCard(data, false);
        // The search square grows with the tableau so that free edges stay within reach.
        // Multiplying before the integer division matters: with no card laid the reach is 3,
        // giving 7 x 7 = 49 points, and with 30 laid it is 15, giving 31 x 31 = 961.
        const int reach = 3 + 2 * laid / 5;
        std::vector<glm::vec2> candidates;
        for (int y = -reach; y <= reach; ++y)
            for (int x = -reach; x <= reach; ++x) candidates.emplace_back(static_cast<float>(x), static_cast<float>(y));
        // A Fisher-Yates shuffle: each step swaps the last unsettled entry with a random one at or
        // before it, so cards spread in all directions instead of filling the square row by row.
        for (size_t i = candidates.size(); i > 1; --i)
            std::swap(candidates[i - 1], candidates[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(i)))]);
        for (glm::vec2 at : candidates) {
            Platform::Transform& t = card->GetTransform();
            // Only x and y change; the card keeps the depth it was created with. The move comes
            // before Validate, which is handed the card itself and no separate position.
            t.SetPosition({at.x, at.y, t.Position().z});
            if (!placement->Validate(*card, Player())) continue;
            Player().AddToBag(*card);
            ++laid;
            return;
        }
        // Flushing straight away is meant to have the rejected card gone before the next one is
        // tried, so that its boxes do not take part in later placement checks or in the box count.
        Platform::Destroy(card->GetGameObject());
        scene.Flush();
    }

    Platform::Scene scene;
    SharedFloat pitch{"Snap Distance", 1.0f};
    // The scene owns these components; the pointers are set once in the constructor and only
    // borrow them.
    BoardManager* boards = nullptr;
    TurnManager* turns = nullptr;
    ScoreManager* scores = nullptr;
    CardPlacement* placement = nullptr;
    CardFactory* factory = nullptr;
    std::vector<std::unique_ptr<Data::Item>> items;
    std::vector<std::unique_ptr<Data::Bag>> bags;
    std::vector<std::unique_ptr<Data::Card>> cards;
    std::vector<std::unique_ptr<Data::JunkRule>> rules;
    std::unique_ptr<Data::Squire> squire;
    int laid = 0;
};

void BM_UpdatePlayerScore(benchmark::State& state) {
    // Release builds write no score log; measure that, whatever this build's switch says.
    Pellmont::Logger::ScopedSwitch logging(false);
    // Built before the allocation scope opens, so neither the content nor the laying of cards is
    // counted.
    ScoringTableau tableau(static_cast<int>(state.range(0)));
    Data::Player& player = tableau.Player();
    tableau.Scores().UpdatePlayerScore(player);  // the record and scratch lists exist from here on
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        tableau.Scores().UpdatePlayerScore(player);
        // Makes the compiler treat memory as read and written here, so it cannot drop the stores
        // of an update whose result the loop never looks at.
        benchmark::ClobberMemory();
    }
    state.counters["allocs/iter"] = benchmark::Counter(double(allocations.Count()), benchmark::Counter::kAvgIterations);
    // Reports the cards really laid, which may be fewer than the argument, so read the time
    // against this figure.
    state.counters["cards"] = tableau.Laid();
    state.counters["boxes"] = static_cast<double>(Platform::ColliderRegistry::Colliders().size());
    state.counters["items"] = static_cast<double>(player.Items().size());
    state.counters["entries"] = static_cast<double>(tableau.Scores().GetPlayerScore(player).Scores.size());
}
BENCHMARK(BM_UpdatePlayerScore)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

/// The share of an update spent asking the tableau for each visible item's neighbours (one
/// 2D overlap query per box and direction, over every box of the tableau).
void BM_ScoreNeighbourReads(benchmark::State& state) {
    Pellmont::Logger::ScopedSwitch logging(false);
    ScoringTableau tableau(static_cast<int>(state.range(0)));
    TableauNeighbours neighbours;
    // A first read outside the loop lets the reused object build up its lists, so that the timed
    // reads show the repeated cost.
    neighbours.Read(tableau.Player());
    for (auto _ : state) {
        neighbours.Read(tableau.Player());
        benchmark::ClobberMemory();
    }
    state.counters["items"] = static_cast<double>(neighbours.Items().size());
    state.counters["boxes"] = static_cast<double>(Platform::ColliderRegistry::Colliders().size());
}
BENCHMARK(BM_ScoreNeighbourReads)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
