/*
 * Holds layer names and orders in a small table searched by name. Register and Reset raise the
 * version, which tells holders of an order from OrderOf to look it up again.
 */
#include "platform/render/sorting_layers.h"

#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace Platform {
namespace {

struct Registry {
    std::vector<std::pair<std::string, int>> layers{{"Default", 0}};
    std::vector<std::string> reported;
    // Starts above the 0 a new SpriteRenderer holds as its cached version, so the two differ from
    // the outset.
    uint32_t version = 1;
};

Registry& TheRegistry() {
    // Each thread has its own registry: a layer registered on one is unknown on another.
    thread_local Registry registry;
    return registry;
}

}  // namespace

void SortingLayers::Register(std::string name, int order) {
    Registry& r = TheRegistry();
    ++r.version;
    for (auto& [n, o] : r.layers) {
        if (n == name) {
            o = order;
            return;
        }
    }
    r.layers.emplace_back(std::move(name), order);
}

bool SortingLayers::Exists(std::string_view name) {
    for (const auto& [n, o] : TheRegistry().layers) {
        if (n == name) return true;
    }
    return false;
}

int SortingLayers::OrderOf(std::string_view name) {
    Registry& r = TheRegistry();
    for (const auto& [n, o] : r.layers) {
        if (n == name) return o;
    }
    for (const std::string& n : r.reported) {
        if (n == name) return 0;
    }
    // Remembered so that a name looked up every frame logs one error until Reset.
    r.reported.emplace_back(name);
    Log::Error("Unknown sorting layer \"" + std::string(name) + "\"; drawing it as \"Default\"");
    return 0;
}

uint32_t SortingLayers::Version() {
    return TheRegistry().version;
}

void SortingLayers::Reset() {
    // The version carries on across the reset: restarting at 1 could match an order cached
    // earlier.
    uint32_t version = TheRegistry().version;
    TheRegistry() = Registry{};
    TheRegistry().version = version + 1;
}

}  // namespace Platform
