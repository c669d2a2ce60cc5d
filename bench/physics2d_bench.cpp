// The 2D queries at tableau scale: 300 boxes laid out like 25 stacked cards of 11 items each.
// Reports the median of repeated runs and heap allocations per query (expected: none).
#include <benchmark/benchmark.h>

#include <array>

#include "alloc_counter.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/scene.h"

namespace {

using Platform::BoxCollider2D;
using Platform::Physics2D;

constexpr int CardCount = 25;
constexpr int ItemsPerCard = 11;

// 25 cards of 3x4 cells on a lattice one cell apart, so each overlaps its neighbours, each a
// layer above the last; every card carries 11 single-cell item boxes in its item plane.
struct Tableau {
    Platform::Scene scene;
    BoxCollider2D* middleCard = nullptr;

    Tableau() {
        for (int card = 0; card < CardCount; ++card) {
            Platform::GameObject& root = scene.CreateObject("card");
            root.GetTransform().SetPosition({float(card % 5) * 2, float(card / 5) * 2.5f, -0.25f * card});
            if (card % 2) root.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
            auto& box = root.AddComponent<BoxCollider2D>(glm::vec2(0), glm::vec2(3, 4));
            if (card == CardCount / 2) middleCard = &box;
            for (int item = 0; item < ItemsPerCard; ++item) {
                Platform::GameObject& o = scene.CreateObject("item", &root);
                o.GetTransform().SetLocalPosition({-1 + item % 3, 1.5f - item / 3, -0.1f});
                o.AddComponent<BoxCollider2D>(glm::vec2(0), glm::vec2(0.9f));
            }
        }
    }
};

void ReportAllocations(benchmark::State& state, const Bench::AllocationScope& scope) {
    state.counters["allocs/iter"] =
        benchmark::Counter(double(scope.Count()), benchmark::Counter::kAvgIterations);
}

void BM_OverlapColliderOf300(benchmark::State& state) {
    Tableau tableau;
    std::array<BoxCollider2D*, 50> results{};
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        int n = Physics2D::OverlapCollider(*tableau.middleCard, {}, results);
        benchmark::DoNotOptimize(n);
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_OverlapColliderOf300)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_GetRayIntersectionOf300(benchmark::State& state) {
    Tableau tableau;
    // The inset test points of one item box, as the covering test casts them.
    const std::array<glm::vec2, 4> points{{{4.3f, 5.3f}, {3.7f, 5.3f}, {4.3f, 4.7f}, {3.7f, 4.7f}}};
    size_t i = 0;
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        glm::vec2 p = points[i++ & 3];
        Platform::RaycastHit2D hit = Physics2D::GetRayIntersection({p, -10}, {0, 0, 1});
        benchmark::DoNotOptimize(hit);
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_GetRayIntersectionOf300)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
