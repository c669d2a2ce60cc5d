// Delayed routines: coroutines started on a component that wait a frame, some seconds or a
// condition, driven once per frame by the scene. Their first segment runs at start.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Platform {

/// Resume on the next frame.
struct NextFrame {};
/// Resume once this many scaled seconds have passed (never in the frame it started waiting).
struct Seconds {
    float value = 0;
};
/// Resume once this many unscaled seconds have passed.
struct RealSeconds {
    float value = 0;
};
/// Resume on the first frame on which the condition holds.
struct Until {
    std::function<bool()> condition;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine {
public:
    enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        uint64_t waitFrame = 0;
        float remaining = 0;  // seconds still to wait, counted down frame by frame
        std::function<bool()> condition;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(RealSeconds s);
        std::suspend_always await_transform(Until u);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

    /// Called once per frame by the scheduler: counts the wait down and says whether the
    /// routine may resume now.
    static bool Tick(promise_type& p);

private:
    Handle handle;
};

}  // namespace Platform
