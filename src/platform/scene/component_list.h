// A list of components kept in the order the scene meets them: objects by creation, then each
// object's components by the order they were added. A walk over it may add and remove entries
// as it goes, and still meets each one at most once, in that order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Platform {

class Component;

struct ComponentOrder {
    uint64_t object = 0;
    uint64_t component = 0;
    friend bool operator<(ComponentOrder a, ComponentOrder b) {
        return a.object != b.object ? a.object < b.object : a.component < b.component;
    }
};

class ComponentList {
public:
    ComponentList() { items.reserve(64); }

    void Insert(Component& c);
    void Erase(Component& c);
    const std::vector<Component*>& Items() const { return items; }
    bool Contains(const Component& c) const;

    /// Calls `call` for each entry. Entries added behind the walk's place are met this walk,
    /// entries added before it the next.
    template <class Call>
    void Walk(Call call) {
        uint64_t seen = edits;
        ComponentOrder last{};
        bool any = false;
        for (size_t i = 0;; ++i) {
            if (seen != edits) {
                seen = edits;
                i = any ? After(last) : 0;
            }
            if (i >= items.size()) break;
            Component* c = items[i];
            last = OrderOf(*c);
            any = true;
            call(c);
        }
    }

private:
    static ComponentOrder OrderOf(const Component& c);
    size_t After(ComponentOrder order) const;
    std::vector<Component*>::const_iterator Find(const Component& c) const;

    std::vector<Component*> items;
    uint64_t edits = 0;
};

}  // namespace Platform
