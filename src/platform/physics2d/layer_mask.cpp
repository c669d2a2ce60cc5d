/*
 * Turns layer numbers and names into mask bits. A per-thread table holds the names, with an empty
 * string marking a free index; RegisterLayer is its only writer and keeps names unique, so a
 * lookup can stop at its first match. Names must be registered before they are looked up and on
 * the same thread, since each thread starts with its own empty table. Refused registrations and
 * unknown names in GetMask are logged, while NameToLayer and LayerToName fail quietly.
 */
#include "platform/physics2d/layer_mask.h"

#include <string>

#include "platform/log/log.h"

namespace Platform {
namespace {

// The named layers, filled by the scene builder; the task's one piece of shared state here.
std::array<std::string, LayerMask::MaxLayers>& LayerNames() {
    thread_local std::array<std::string, LayerMask::MaxLayers> names;
    return names;
}

bool InRange(int index) { return index >= 0 && index < LayerMask::MaxLayers; }

}  // namespace

LayerMask LayerMask::FromLayer(int layer) {
    if (!InRange(layer)) {
        Log::Error("Physics layer " + std::to_string(layer) + " is outside 0..31; the mask is left empty");
        return None();
    }
    return LayerMask(1u << layer);
}

bool LayerMask::RegisterLayer(int index, std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (!InRange(index)) {
        Log::Error("Cannot register physics layer " + quoted + ": index " + std::to_string(index) +
                   " is outside 0..31");
        return false;
    }
    if (name.empty()) {
        Log::Error("Cannot register physics layer " + std::to_string(index) + ": the name is empty");
        return false;
    }
    auto& names = LayerNames();
    // Looked up before the index is checked, so that repeating a registration succeeds: with a
    // name at 3, asking for 3 again returns true, while asking for 4 is refused.
    int existing = NameToLayer(name);
    if (existing == index) return true;
    if (existing >= 0) {
        Log::Error("Cannot register physics layer " + quoted + " at index " + std::to_string(index) +
                   ": it is already layer " + std::to_string(existing));
        return false;
    }
    if (!names[index].empty()) {
        Log::Error("Cannot register physics layer " + quoted + " at index " + std::to_string(index) +
                   ": that index is already \"" + names[index] + "\"");
        return false;
    }
    names[index] = std::string(name);
    return true;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so without this an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < MaxLayers; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int index) {
    // The view points into this thread's table; a name once set is never replaced, so its view
    // lasts until the thread ends.
    return InRange(index) ? std::string_view(LayerNames()[index]) : std::string_view();
}

LayerMask LayerMask::GetMask(std::span<const std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("Unknown physics layer \"" + std::string(name) + "\" left out of the mask");
            continue;
        }
        mask |= LayerMask(1u << layer);
    }
    return mask;
}

}  // namespace Platform
