#include "platform/scene/handle.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

// Never torn down: objects held by other statics (a setup wizard's players) give their handles
// back during exit, after any ordinary static table would be gone. Its memory stays reachable
// from here, so it is no leak.
Table& TheTable() {
    alignas(Table) static std::byte storage[sizeof(Table)];
    static Table* const table = std::construct_at(reinterpret_cast<Table*>(storage));
    return *table;
}

}  // namespace

Handle HandleTable::Acquire(Object* object) {
    Table& t = TheTable();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[slot].object = object;
    ++t.live;
    return Handle{slot, t.slots[slot].generation};
}

void HandleTable::Release(Handle handle) {
    Table& t = TheTable();
    if (handle.IsNull() || handle.slot >= t.slots.size()) return;
    Slot& s = t.slots[handle.slot];
    if (s.generation != handle.generation) return;
    s.object = nullptr;
    // Skip zero on wrap-around: it is the null generation.
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    t.freeSlots.push_back(handle.slot);
    --t.live;
}

Object* HandleTable::Resolve(Handle handle) {
    const Table& t = TheTable();
    if (handle.IsNull() || handle.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.slot];
    return s.generation == handle.generation ? s.object : nullptr;
}

size_t HandleTable::LiveCount() { return TheTable().live; }

}  // namespace Platform
