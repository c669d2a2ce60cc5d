#include "platform/scene/component_list.h"

#include "platform/scene/component.h"

namespace Platform {

ComponentOrder ComponentList::OrderOf(const Component& c) {
    return {c.GetGameObject().Sequence(), c.Sequence()};
}

size_t ComponentList::After(ComponentOrder order) const {
    return static_cast<size_t>(
        std::upper_bound(items.begin(), items.end(), order,
                         [](ComponentOrder o, const Component* c) { return o < OrderOf(*c); }) -
        items.begin());
}

std::vector<Component*>::const_iterator ComponentList::Find(const Component& c) const {
    const ComponentOrder order = OrderOf(c);
    auto at = std::lower_bound(items.begin(), items.end(), order,
                               [](const Component* e, ComponentOrder o) { return OrderOf(*e) < o; });
    return at != items.end() && *at == &c ? at : items.end();
}

void ComponentList::Insert(Component& c) {
    if (Find(c) != items.end()) return;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(After(OrderOf(c))), &c);
    ++edits;
}

void ComponentList::Erase(Component& c) {
    auto at = Find(c);
    if (at == items.end()) return;
    items.erase(at);
    ++edits;
}

bool ComponentList::Contains(const Component& c) const { return Find(c) != items.end(); }

}  // namespace Platform
