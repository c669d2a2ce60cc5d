// Pooled sound: a play and its return to the pool, the steady cost of every click and tick.
// No scene object may be made or destroyed on the way; allocations per play are reported.
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/pooled_audio_resource.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/headless_audio_device.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"

namespace {

void BM_PooledPlayAndReturn(benchmark::State& state) {
    Platform::AudioDevice::Install(std::make_unique<Platform::HeadlessAudioDevice>());
    Platform::AudioClip clip("button_click", PM_SOURCE_DIR "/content/audio/button_click.wav");
    clip.LoadAudioData();
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    Pellmont::Audio::AudioManagerSettings settings;
    settings.Pools = {{"ui", 4}};
    Pellmont::Audio::AudioManager& audio = *Pellmont::Audio::AudioManager::Instance();
    audio.Initialize(settings);
    Pellmont::Audio::PooledAudioResource click;
    click.poolName = "ui";
    click.clip = &clip;
    loop.RunFrames(1, 1.0f / 60);
    const size_t objects = scene.Objects().size();
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        Pellmont::Audio::PooledAudioSource* player = audio.Play(click);
        player->Stop();
        loop.RunFrames(1, 1.0f / 60);  // the finished player goes back
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(double(allocations.Count()), benchmark::Counter::kAvgIterations);
    if (scene.Objects().size() != objects) state.SkipWithError("playing made or destroyed objects");
    Platform::AudioDevice::Install(nullptr);
}
BENCHMARK(BM_PooledPlayAndReturn);

}  // namespace
