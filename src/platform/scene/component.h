// The base of every scene component: lifecycle hooks the scene calls in a fixed order, the
// enabled flag, lookups through its scene object, and routines.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/scene/object.h"
#include "platform/loop/routine.h"

namespace Platform {

class GameObject;
class Scene;
class Transform;

/// One address per component class: the exact type a component was made as, compared where a
/// cast would otherwise walk the class hierarchy (a steady frame asks thousands of times).
template <class T>
struct ComponentTypeTag {
    static constexpr char id = 0;
};
template <class T>
constexpr const void* ComponentTypeKey() {
    return &ComponentTypeTag<T>::id;
}

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    const std::string& GetName() const override;
    void SetName(std::string newName) override;
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    /// Enabling calls the enable hook when the object is active; disabling, the disable hook.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }
    bool IsCreated() const { return created; }
    bool IsDestroyPending() const { return destroyPending; }

    /// The class it was made as (by AddComponent); null for one made otherwise.
    const void* TypeKey() const { return typeKey; }
    /// The base class it is a kind of, when that base marks its instances (MarkKind).
    const void* KindKey() const { return kindKey; }
    /// The order it was added in, scene-wide: with its object's, the order its hooks run in.
    uint64_t Sequence() const { return sequence; }

    /// The frame hooks. The scene calls a hook only on the components listed for it: one whose
    /// class has the hook is listed while it is enabled on an active object that no disabled
    /// canvas hides; one whose class lacks it leaves the list the first time it is called.
    enum Hook : uint8_t { FrameHook = 1, AfterFrameHook = 2, FixedStepHook = 4 };

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    /// Runs the routine's first segment now; later ones once per frame. It ends when it
    /// returns, when stopped, or when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    /// For a base class with subclasses that walks look for: its constructor marks each
    /// instance with its own key and the class declares `using MarkedKind = Base;`, so that
    /// ComponentCast tells one without a cast.
    void MarkKind(const void* key) { kindKey = key; }
    /// A component with nothing to do in a hook for a while (a graphic not fading) leaves the
    /// hook's list until it asks again; asked again mid-frame, it is called from the next walk
    /// of that hook that has not yet passed it.
    void AskForHook(Hook hook, bool wanted);
    /// Lists the component, while it is enabled on an active object, among those of its kind
    /// the scene hands out (Scene::Listed) in hook order: the drawing's cameras and canvases.
    void ListAs(const void* key) { listKey = key; }
    /// While this component is disabled, its object and everything below are hidden: their
    /// components get no frame hooks (a canvas switched off).
    void HideTreeWhenDisabled() { hidesTree = true; }
    /// Keeps the frame hooks running under a hidden tree (a sound that plays on past its screen).
    void RunWhileHidden() { runsHidden = true; }

    /// Once, when the object is first active in the hierarchy (even if disabled).
    virtual void OnCreate() {}
    /// Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Once, before the first frame on which it is enabled.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() { AskForHook(FrameHook, false); }
    /// After every component's frame update and the routines.
    virtual void OnAfterFrame() { AskForHook(AfterFrameHook, false); }
    virtual void OnFixedStep() { AskForHook(FixedStepHook, false); }
    virtual void OnDisable() {}
    /// Once, when destroyed, only if the creation hook ran.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class GameObject;
    friend struct SceneHookCaller;

    GameObject* owner = nullptr;
    const void* typeKey = nullptr;
    const void* kindKey = nullptr;
    const void* listKey = nullptr;
    uint64_t sequence = 0;
    uint8_t hooksWanted = FrameHook | AfterFrameHook | FixedStepHook;
    uint8_t hooksListed = 0;
    bool listed = false;
    bool hidesTree = false;
    bool runsHidden = false;
    bool enabled = true;
    bool created = false;
    bool live = false;  // the enable hook ran and the disable hook has not since
    bool started = false;
    bool startQueued = false;
    bool destroyPending = false;
};

template <class T, class = void>
struct MarksItsKind : std::false_type {};
template <class T>
struct MarksItsKind<T, std::enable_if_t<std::is_same_v<typename T::MarkedKind, T>>> : std::true_type {};

/// `component` as a T, or null: a comparison of type keys for a final class or a class that
/// marks its kind, a dynamic cast only for other classes with subclasses (and interfaces).
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(component);
    } else {
        const void* key = ComponentTypeKey<std::remove_const_t<T>>();
        if (component->TypeKey() == key || component->KindKey() == key) return static_cast<T*>(component);
        if constexpr (std::is_final_v<T> || MarksItsKind<std::remove_const_t<T>>::value) {
            // Only a component made without AddComponent carries no key.
            return component->TypeKey() ? nullptr : dynamic_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace Platform

#include "platform/scene/game_object.h"

namespace Platform {

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Platform
