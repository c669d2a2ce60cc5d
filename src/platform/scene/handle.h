// Generational handles: a slot and a generation, zero meaning null.
#pragma once

#include <cstdint>
#include <functional>

namespace Platform {

struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 only for the null handle

    bool IsNull() const { return generation == 0; }
    explicit operator bool() const { return !IsNull(); }
    friend bool operator==(Handle, Handle) = default;
};

class Object;

/// The process-wide table of live objects. An object takes a slot when constructed and
/// frees it (bumping the generation) when destroyed, so stale handles resolve to null. Threads
/// may each make and destroy their own objects and read any thread's; a slot is reused only by
/// the thread that freed it.
class HandleTable {
public:
    static Handle Acquire(Object* object);
    static void Release(Handle handle);
    static Object* Resolve(Handle handle);
    static bool IsAlive(Handle handle) { return Resolve(handle) != nullptr; }
    static size_t LiveCount();
};

}  // namespace Platform

template <>
struct std::hash<Platform::Handle> {
    size_t operator()(Platform::Handle h) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(h.generation) << 32) | h.slot);
    }
};
