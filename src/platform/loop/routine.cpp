/*
 * Records what a routine waits for and decides each frame whether that wait is over. Each co_await
 * stores its kind, the current frame number and any time or condition in the promise, then
 * suspends; Tick later reads them back.
 */
#include "platform/loop/routine.h"

#include "platform/loop/time.h"

namespace Platform {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    waitFrame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    wait = WaitKind::Seconds;
    waitFrame = Time::FrameCount();
    remaining = s.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
    wait = WaitKind::RealSeconds;
    waitFrame = Time::FrameCount();
    remaining = s.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Until u) {
    wait = WaitKind::Until;
    waitFrame = Time::FrameCount();
    condition = std::move(u.condition);
    return {};
}

bool Routine::Tick(promise_type& p) {
    // The frame in which the wait began does not count, so even a wait of 0 seconds lasts until
    // the next frame.
    if (Time::FrameCount() <= p.waitFrame) return false;
    // Counting down each frame's time, rather than comparing clocks, keeps a wait of exactly
    // N frames' worth of seconds from missing by a rounding error.
    constexpr float epsilon = 1e-5f;
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds:
            p.remaining -= Time::DeltaTime();
            return p.remaining <= epsilon;
        case WaitKind::RealSeconds:
            p.remaining -= Time::UnscaledDeltaTime();
            return p.remaining <= epsilon;
        // An empty condition counts as met, since calling an empty std::function would throw.
        case WaitKind::Until: return !p.condition || p.condition();
    }
    return true;
}

}  // namespace Platform
