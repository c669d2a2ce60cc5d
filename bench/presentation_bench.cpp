// A steady frame of the presentation toolkit: 200 running animators (half on UI group
// opacity, half on compositor offsets), 50 shakes that never decay and 20 scoreboards counting
// toward values that keep moving. Reports the median frame time and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "framework/presentation/animated_scoreboard.h"
#include "framework/presentation/composite_animator.h"
#include "framework/presentation/group_alpha_animator.h"
#include "framework/presentation/lerp.h"
#include "framework/presentation/shake_behaviour.h"
#include "framework/presentation/text_component.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_group.h"

namespace {

// Counts toward a value that rises every frame, so it is always counting.
class RisingScore : public Pellmont::UI::AnimatedScoreboardFloat {
public:
    // With frames of 1/60 s the target climbs by about 4.2 points a frame.
    float Value() const override { return Platform::Time::SinceStart() * 250; }
};

// Takes a copy, so sorting leaves the caller's samples in order. An even count yields the upper of
// the two middle values, {4, 1, 3, 2} giving 3, and an empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void PresentationSteadyFrame(benchmark::State& state) {
    // The clock is static and the benchmark library may call this function more than once, so each
    // call starts it afresh.
    Platform::Time::Reset();
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    // One Lerp serves 300 animated values: 100 alphas, 100 Y positions and 100 Z rotations. They
    // receive a raw pointer, so it must stay alive for as long as frames run; the same goes for
    // the two parameter sets below.
    auto lerp = std::make_unique<Pellmont::Animation::Lerp>();
    lerp->SetSpeed(0.7f);
    Pellmont::DirectionalShakeParameters wobble;
    wobble.Decay.Value = 0;
    wobble.Direction.Value = {1, 0.5f, 0};
    Pellmont::ShakeParameters jitter;
    jitter.Decay.Value = 0;

    for (int i = 0; i < 100; ++i) {
        Platform::GameObject& o = scene.CreateObject("Fade " + std::to_string(i));
        o.AddComponent<Platform::UiGroup>();
        auto& a = o.AddComponent<Pellmont::Animation::GroupAlphaAnimator>();
        a.Animator.SetAnimation(lerp.get());
        a.Animator.To = 1;
        a.Play(true);
    }
    for (int i = 0; i < 100; ++i) {
        Platform::GameObject& o = scene.CreateObject("Move " + std::to_string(i));
        o.AddComponent<Pellmont::CompositeTransform>();
        auto& a = o.AddComponent<Pellmont::Animation::TransformAnimator>();
        a.Position.Y.SetAnimation(lerp.get());
        a.Position.Y.To = 2;
        a.Rotation.Z.SetAnimation(lerp.get());
        a.Rotation.Z.To = 360;
        a.Play(true);
    }
    for (int i = 0; i < 50; ++i) {
        Platform::GameObject& o = scene.CreateObject("Shake " + std::to_string(i));
        o.AddComponent<Pellmont::CompositeTransform>();
        // Even indices get the directional shake and odd ones the classic shake, 25 of each, and
        // every shake of a kind points at the same parameters.
        if (i % 2 == 0) {
            auto& s = o.AddComponent<Pellmont::JellyShake>();
            s.Parameters = &wobble;
            s.Shake();
        } else {
            auto& s = o.AddComponent<Pellmont::ClassicShake>();
            s.Parameters = &jitter;
            s.Shake();
        }
    }
    for (int i = 0; i < 20; ++i) {
        Platform::GameObject& o = scene.CreateObject("Score " + std::to_string(i));
        o.AddComponent<Platform::TextLabel>();
        o.AddComponent<Pellmont::UI::PlainTextComponent>();
        o.AddComponent<RisingScore>().Format = "{0} pts";
    }
    // Two simulated seconds pass before measuring, so that first-frame work stays out of the
    // samples and the allocation count.
    loop.RunFrames(120, 1.0f / 60.0f);

    std::vector<double> times;
    uint64_t allocations = 0;
    for (auto _ : state) {
        // A new scope per frame is read before push_back, so the growth of the times list is not
        // charged to the frame. The end time is taken earlier still, which keeps this bookkeeping
        // out of the sample.
        Bench::AllocationScope scope;
        const auto start = std::chrono::steady_clock::now();
        loop.RunFrame(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        allocations += scope.Count();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["median_us"] = Median(times);
    // The lower bound of 1 avoids dividing by zero when no frame was sampled.
    state.counters["allocs_per_frame"] = double(allocations) / double(std::max<size_t>(1, times.size()));
}
BENCHMARK(PresentationSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
