// The scene: owns every scene object, runs the lifecycle hooks in their fixed order, applies
// destruction and scene loads at one flush point per frame, and schedules routines.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/component_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/loop/routine.h"

namespace Platform {

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene the game runs in; the most recently constructed one still alive.
    static Scene* Active();

    /// A new active root object, or a child of `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Runs the template's builder on a new object; creation hooks run when it is complete.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);

    /// Marks for destruction at the end of the frame; references turn null then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Keeps the object's root alive across scene loads.
    void KeepAcrossLoads(GameObject& object);

    /// While a scope is open, creation and enable hooks of new objects and components wait
    /// until the outermost scope closes, so builders can wire references first.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene& scene);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Scene& scene;
    };

    // Scene registry.
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;
    /// Builds the named scene at the next flush, destroying everything not kept. Unknown names
    /// are reported and ignored.
    void Load(std::string_view name);
    void Reload() { Load(activeName); }
    /// Builds the named scene now (for start-up, outside the frame loop).
    bool LoadNow(std::string_view name);
    const std::string& Name() const { return activeName; }
    /// True while the scene itself is being destroyed: its destroy hooks must not build anew.
    bool IsTearingDown() const { return tearingDown; }

    // Lookups.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    GameObject* FindObject(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Frame stages, called by the frame loop in this order.
    void RunFirstFrameCalls();
    void RunFixedStep();
    void RunFrame();
    void RunRoutines();
    void RunAfterFrame();
    void Flush();

    // Routines (through Component).
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    size_t RoutineCount() const;

    /// Moves whenever an object changes parent or a component is added or marked for
    /// destruction: what a component cached of its parents' components holds while it stays.
    uint64_t StructureVersion() const { return structureVersion; }

    /// The components listed as `key` (Component::ListAs) that are enabled on active objects
    /// not marked for destruction, objects by creation order. Do not hold it across changes.
    const std::vector<Component*>& Listed(const void* key) const;
    /// The components the given frame hook calls now, in the order it calls them.
    const std::vector<Component*>& Hooked(Component::Hook hook) const;
    size_t HookedCount(Component::Hook hook) const { return Hooked(hook).size(); }

private:
    friend class GameObject;
    friend class Component;

    struct RoutineEntry {
        uint64_t id;
        Ref<Component> owner;
        Routine::Handle handle;
        bool stopped;
    };

    void ComponentAttached(Component& component);
    void ActivationChanged(GameObject& object, bool wasActive);
    /// Puts the component in (or takes it out of) the hook and kind lists its state asks for.
    void RefreshLists(Component& component);
    void Unlist(Component& component);
    ComponentList& HookList(Component::Hook hook);
    /// Recomputes whether the object (and so its subtree) is hidden by a disabled canvas.
    void RefreshHidden(GameObject& object);
    void ComponentEnabledChanged(Component& component);
    void Awaken(Component& component);
    void Deactivate(Component& component);
    void QueueFirstFrame(Component& component);
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void DestroyPending();
    void DestroyAllNotKept();
    void BuildNamed(const std::string& name);
    void CloseConstruction();
    void CompactRoutines();

    // Declared before the objects so that they outlive every component.
    ComponentList frameHooks;
    ComponentList afterFrameHooks;
    ComponentList fixedStepHooks;
    std::map<const void*, ComponentList> kinds;
    std::vector<std::unique_ptr<GameObject>> objects;
    uint64_t structureVersion = 0;
    uint64_t nextSequence = 1;
    uint64_t nextComponentSequence = 1;
    std::vector<Component*> pendingCreation;
    std::vector<Ref<Component>> pendingFirstFrame;
    std::vector<Ref<GameObject>> pendingDestroyObjects;
    std::vector<Ref<Component>> pendingDestroyComponents;
    std::vector<RoutineEntry> routines;
    std::map<std::string, Builder, std::less<>> registry;
    std::string activeName;
    std::string pendingLoad;
    bool loadRequested = false;
    bool tearingDown = false;
    int constructionDepth = 0;
    uint64_t nextRoutineId = 1;
    Scene* previousActive;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : objects) {
        if (o->IsDestroyPending() || (!includeInactive && !o->ActiveInHierarchy())) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& o : objects) {
        if (o->IsDestroyPending() || (!includeInactive && !o->ActiveInHierarchy())) continue;
        o->GetComponents<T>(found);
    }
    return found;
}

/// Destroys through the object's own scene.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace Platform
