// The base of every scene component: lifecycle hooks the scene calls in a fixed order, the
// enabled flag, lookups through its scene object, and routines.
#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/loop/routine.h"

namespace Platform {

class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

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
    /// Once, when the object is first active in the hierarchy (even if disabled).
    virtual void OnCreate() {}
    /// Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Once, before the first frame on which it is enabled.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// After every component's frame update and the routines.
    virtual void OnAfterFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDisable() {}
    /// Once, when destroyed, only if the creation hook ran.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class GameObject;
    friend struct SceneHookCaller;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;  // the enable hook ran and the disable hook has not since
    bool started = false;
    bool startQueued = false;
    bool destroyPending = false;
};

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
