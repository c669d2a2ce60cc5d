// Scene objects: a name, an active flag, a place in the hierarchy, a transform and components.
#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace Platform {

class Component;
class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Turns the object's own flag; components of objects that become (in)active in the
    /// hierarchy get their enable (disable) hooks, and creation hooks on first activation.
    void SetActive(bool value);

    GameObject* GetParent() const { return parent; }
    const std::vector<GameObject*>& GetChildren() const { return children; }
    /// Moves the object under `newParent` (null: to the root), keeping its world pose when
    /// `worldPositionStays`.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject& ancestor) const;
    /// Finds a descendant by a '/'-separated path of names ("Panel/Button").
    GameObject* Find(std::string_view path) const;

    /// A label for filters (trigger zones); "Untagged" unless set.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    bool IsDestroyPending() const { return destroyPending; }
    /// Under a disabled canvas (or on its object): drawn nowhere, its components get no frame hooks.
    bool IsHidden() const { return hidden; }
    /// Creation order in its scene: the order frame hooks meet objects.
    uint64_t Sequence() const { return sequence; }
    bool IsKeptAcrossLoads() const { return keptAcrossLoads; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    /// The first component of type T (by dynamic type, interfaces included).
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    /// This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// This object first, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    void RefreshActiveInHierarchy();
    Component& Attach(std::unique_ptr<Component> component);

    Scene* scene;
    Transform transform;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
    bool hidden = false;
    bool keptAcrossLoads = false;
    // The scene's count at creation.
    uint64_t sequence = 0;
};

}  // namespace Platform

// The member templates below need Component complete; component.h in turn needs GameObject.
#include "platform/scene/component.h"

namespace Platform {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).typeKey = ComponentTypeKey<T>();
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components) {
        if (c->IsDestroyPending()) continue;
        if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components) {
        if (c->IsDestroyPending()) continue;
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent) {
        if (!includeInactive && !o->activeInHierarchy) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const GameObject* child : children) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    GetComponents<T>(out);
    for (const GameObject* child : children) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace Platform
