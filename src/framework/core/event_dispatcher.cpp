/*
 * Keeps the listeners of each event type and calls them, in the order they were added, when an
 * event of exactly that type is dispatched. Each thread has its own registry, made of an
 * invocation list per type and a lookup of registered keys. Adding and removing change both
 * together, so the lookup answers whether a listener is known without a walk through the list.
 */
#include "framework/core/event_dispatcher.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/type_name.h"

namespace Pellmont::Events {
namespace {

using InvocationList = std::vector<EventDispatcher::Wrapper>;

// The same receiver may listen to several events, or to one event with several handlers; only a
// repeat of all three parts is a duplicate.
struct ListenerKey {
    std::type_index eventType;
    void* receiver;
    void (*handler)();
    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

struct ListenerKeyHash {
    size_t operator()(const ListenerKey& k) const noexcept {
        size_t h = k.eventType.hash_code();
        h ^= std::hash<void*>{}(k.receiver) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h ^= std::hash<void*>{}(reinterpret_cast<void*>(k.handler)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};

struct Registry {
    // Lists are replaced, never changed in place, so a dispatch in progress keeps walking the
    // list it started with while listeners add or remove others.
    std::unordered_map<std::type_index, std::shared_ptr<const InvocationList>> delegates;
    std::unordered_map<ListenerKey, EventDispatcher::Wrapper, ListenerKeyHash> delegateLookup;
};

// Being thread-local, it needs no lock, but a listener added on one thread is never reached by a
// dispatch on another.
Registry& TheRegistry() {
    thread_local Registry registry;
    return registry;
}

}  // namespace

bool EventDispatcher::Add(const std::type_info& type, Wrapper wrapper) {
    Registry& r = TheRegistry();
    ListenerKey key{type, wrapper.receiver, wrapper.handler};
    if (r.delegateLookup.count(key)) {
        Platform::Log::Warning("[EventDispatcher] Attempt to add listener that's already been added.");
        return false;
    }
    r.delegateLookup.emplace(key, wrapper);
    auto& list = r.delegates[type];
    auto next = list ? std::make_shared<InvocationList>(*list) : std::make_shared<InvocationList>();
    next->push_back(wrapper);
    list = std::move(next);
    return true;
}

// The quiet form of Remove: an unknown listener is ignored instead of logged as an error.
void EventDispatcher::RemoveIfThere(const std::type_info& type, Wrapper wrapper) {
    if (TheRegistry().delegateLookup.count(ListenerKey{type, wrapper.receiver, wrapper.handler}))
        Remove(type, wrapper);
}

void EventDispatcher::Remove(const std::type_info& type, Wrapper wrapper) {
    Registry& r = TheRegistry();
    ListenerKey key{type, wrapper.receiver, wrapper.handler};
    auto found = r.delegateLookup.find(key);
    if (found == r.delegateLookup.end()) {
        Platform::Log::Error("[EventDispatcher] Attempt to remove listener for event \"" + Platform::TypeName(type) +
                             "\" but event hasn't been registered with EventDispatcher!");
        return;
    }
    auto entry = r.delegates.find(type);
    if (entry != r.delegates.end() && entry->second) {
        auto next = std::make_shared<InvocationList>(*entry->second);
        auto last = std::find(next->rbegin(), next->rend(), found->second);
        // A reverse iterator's base is one place past its element, hence the step first: with A,
        // B, C and B found, last.base() is C and std::next(last).base() is B.
        if (last != next->rend()) next->erase(std::next(last).base());
        entry->second = std::move(next);
    }
    // Erased last, because the search above still reads found->second.
    r.delegateLookup.erase(found);
}

void EventDispatcher::Dispatch(const PMEvent& e) {
    Registry& r = TheRegistry();
    auto entry = r.delegates.find(typeid(e));
    if (entry == r.delegates.end() || !entry->second || entry->second->empty()) {
        Platform::Log::Warning("[EventDispatcher] Event \"" + Platform::TypeName(typeid(e)) +
                               "\" dispatched, but no listeners registered!");
        return;
    }
    // This copy keeps the list alive if a handler replaces or clears it. A listener removed
    // meanwhile is still called in this pass, so its receiver must still exist.
    std::shared_ptr<const InvocationList> list = entry->second;
    for (const Wrapper& w : *list) w.invoke(w.receiver, w.handler, e);
}

void EventDispatcher::ClearEvents() {
    Registry& r = TheRegistry();
    r.delegates.clear();
    r.delegateLookup.clear();
}

size_t EventDispatcher::ListenerCount(const std::type_info& eventType) {
    Registry& r = TheRegistry();
    auto entry = r.delegates.find(eventType);
    // Removing the last listener leaves an empty list behind, which counts 0 like an unknown type.
    return entry == r.delegates.end() || !entry->second ? 0 : entry->second->size();
}

}  // namespace Pellmont::Events
