// Component lookups that say whether they found something: on the object, in its parents or in
// its children. A component on an object marked for destruction counts as not found.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Pellmont::Utility {

namespace Detail {

template <class T>
bool Found(T* candidate, T*& out) {
    out = candidate && !dynamic_cast<const Platform::Component*>(candidate)
                            ->GetGameObject()
                            .IsDestroyPending()
              ? candidate
              : nullptr;
    return out != nullptr;
}

}  // namespace Detail

template <class T>
bool TryGetComponent(const Platform::GameObject& obj, T*& component) {
    return Detail::Found(obj.GetComponent<T>(), component);
}
template <class T>
bool TryGetComponent(const Platform::Component& c, T*& component) {
    return TryGetComponent(c.GetGameObject(), component);
}

/// The object first, then its parents.
template <class T>
bool TryGetComponentInParent(const Platform::GameObject& obj, T*& component,
                             bool includeInactive = false) {
    return Detail::Found(obj.GetComponentInParent<T>(includeInactive), component);
}
template <class T>
bool TryGetComponentInParent(const Platform::Component& c, T*& component,
                             bool includeInactive = false) {
    return TryGetComponentInParent(c.GetGameObject(), component, includeInactive);
}

/// The object first, then its children depth-first.
template <class T>
bool TryGetComponentInChildren(const Platform::GameObject& obj, T*& component,
                               bool includeInactive = false) {
    return Detail::Found(obj.GetComponentInChildren<T>(includeInactive), component);
}
template <class T>
bool TryGetComponentInChildren(const Platform::Component& c, T*& component,
                               bool includeInactive = false) {
    return TryGetComponentInChildren(c.GetGameObject(), component, includeInactive);
}

/// Whether `o` is a T; `cast` is `o` as a T, or null.
template <class T, class U>
bool TryCast(U* o, T*& cast) {
    cast = dynamic_cast<T*>(o);
    return cast != nullptr;
}

}  // namespace Pellmont::Utility
