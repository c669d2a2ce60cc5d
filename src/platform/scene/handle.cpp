#include "platform/scene/handle.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform {
namespace {

// Each thread plays its own scene, so the table is shared but a slot is only ever reused by the
// thread that freed it; reads of another thread's slots (the content, made before the games
// start) see atomics and blocks that never move.
struct Slot {
    std::atomic<Object*> object{nullptr};
    std::atomic<uint32_t> generation{1};
};

constexpr uint32_t BlockBits = 12;
constexpr uint32_t BlockSize = 1u << BlockBits;
constexpr uint32_t MaxBlocks = 1u << 18;

// Never torn down: objects held by other statics (a setup wizard's players) give their handles
// back during exit, after any ordinary static table would be gone. Its memory stays reachable
// from here, so it is no leak.
struct Table {
    std::array<std::atomic<Slot*>, MaxBlocks> blocks{};
    std::atomic<uint32_t> blockCount{0};
    std::mutex growing;
    std::mutex counting;
    std::vector<const std::atomic<long>*> counters;
};

Table& TheTable() {
    alignas(Table) static std::byte storage[sizeof(Table)];
    static Table* const table = std::construct_at(reinterpret_cast<Table*>(storage));
    return *table;
}

// What a thread keeps for itself: the slots it freed, the rest of its block, its live count.
struct ThreadSlots {
    std::vector<uint32_t> freeSlots;
    uint32_t next = 0;
    uint32_t end = 0;
    alignas(64) std::atomic<long> live{0};

    ThreadSlots() {
        Table& t = TheTable();
        std::lock_guard lock(t.counting);
        t.counters.push_back(&live);
    }
};

// Never torn down either, for the same reason: a thread's statics free their handles after its
// thread-locals are gone. A finished thread leaves its few freed slots unused.
ThreadSlots& Mine() {
    thread_local ThreadSlots* slots = new ThreadSlots;
    return *slots;
}

Slot* Find(uint32_t slot) {
    const uint32_t block = slot >> BlockBits;
    if (block >= MaxBlocks) return nullptr;
    Slot* slots = TheTable().blocks[block].load(std::memory_order_acquire);
    return slots ? &slots[slot & (BlockSize - 1)] : nullptr;
}

uint32_t NewSlot(ThreadSlots& mine) {
    if (mine.next == mine.end) {
        Table& t = TheTable();
        std::lock_guard lock(t.growing);
        const uint32_t block = t.blockCount.load(std::memory_order_relaxed);
        t.blocks[block].store(new Slot[BlockSize], std::memory_order_release);
        t.blockCount.store(block + 1, std::memory_order_relaxed);
        mine.next = block << BlockBits;
        mine.end = mine.next + BlockSize;
    }
    return mine.next++;
}

}  // namespace

Handle HandleTable::Acquire(Object* object) {
    ThreadSlots& mine = Mine();
    uint32_t slot;
    if (!mine.freeSlots.empty()) {
        slot = mine.freeSlots.back();
        mine.freeSlots.pop_back();
    } else {
        slot = NewSlot(mine);
    }
    Slot& s = *Find(slot);
    s.object.store(object, std::memory_order_relaxed);
    mine.live.fetch_add(1, std::memory_order_relaxed);
    return Handle{slot, s.generation.load(std::memory_order_relaxed)};
}

void HandleTable::Release(Handle handle) {
    Slot* s = handle.IsNull() ? nullptr : Find(handle.slot);
    if (!s || s->generation.load(std::memory_order_relaxed) != handle.generation) return;
    s->object.store(nullptr, std::memory_order_relaxed);
    // Skip zero on wrap-around: it is the null generation.
    const uint32_t next = handle.generation + 1 == 0 ? 1 : handle.generation + 1;
    s->generation.store(next, std::memory_order_relaxed);
    ThreadSlots& mine = Mine();
    mine.freeSlots.push_back(handle.slot);
    mine.live.fetch_sub(1, std::memory_order_relaxed);
}

Object* HandleTable::Resolve(Handle handle) {
    const Slot* s = handle.IsNull() ? nullptr : Find(handle.slot);
    if (!s || s->generation.load(std::memory_order_relaxed) != handle.generation) return nullptr;
    return s->object.load(std::memory_order_relaxed);
}

size_t HandleTable::LiveCount() {
    Table& t = TheTable();
    std::lock_guard lock(t.counting);
    long live = 0;
    for (const std::atomic<long>* counter : t.counters) live += counter->load(std::memory_order_relaxed);
    return static_cast<size_t>(live);
}

}  // namespace Platform
