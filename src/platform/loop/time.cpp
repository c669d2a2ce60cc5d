/*
 * Keeps one clock per thread, so readers see only frames begun on their own thread. BeginFrame
 * advances it; BeginFixedStep and EndFixedStep bracket a step, during which DeltaTime answers
 * differently.
 */
#include "platform/loop/time.h"

namespace Platform {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float sinceStart = 0;
    float unscaledSinceStart = 0;
    float scale = 1;
    bool inFixedStep = false;
    uint64_t frames = 0;
};

Clock& TheClock() {
    thread_local Clock clock;
    return clock;
}

}  // namespace

float Time::DeltaTime() {
    const Clock& c = TheClock();
    // The scale applies here too: a 0.02 step at scale 0.5 reads 0.01, while FixedDeltaTime still
    // gives 0.02.
    return c.inFixedStep ? c.fixedDelta * c.scale : c.delta;
}
float Time::UnscaledDeltaTime() { return TheClock().unscaledDelta; }
float Time::FixedDeltaTime() { return TheClock().fixedDelta; }
float Time::SinceStart() { return TheClock().sinceStart; }
float Time::UnscaledSinceStart() { return TheClock().unscaledSinceStart; }
float Time::TimeScale() { return TheClock().scale; }
void Time::SetTimeScale(float scale) { TheClock().scale = scale < 0 ? 0 : scale; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN lengths leave the old step in place.
    if (seconds > 0) TheClock().fixedDelta = seconds;
}
uint64_t Time::FrameCount() { return TheClock().frames; }

void Time::BeginFrame(float unscaledDelta) {
    Clock& c = TheClock();
    c.unscaledDelta = unscaledDelta;
    // Fixed at frame start, so a later scale change reaches this delta only next frame.
    c.delta = unscaledDelta * c.scale;
    c.sinceStart += c.delta;
    c.unscaledSinceStart += unscaledDelta;
    ++c.frames;
}

void Time::BeginFixedStep() { TheClock().inFixedStep = true; }
void Time::EndFixedStep() { TheClock().inFixedStep = false; }

void Time::Reset() { TheClock() = Clock{}; }

}  // namespace Platform
