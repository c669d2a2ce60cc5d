#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/log/log.h"

namespace Platform {
namespace {

Scene*& ActiveScene() {
    thread_local Scene* active = nullptr;
    return active;
}

}  // namespace

Scene::Scene() : previousActive(ActiveScene()) {
    ActiveScene() = this;
    // Steady frames must not allocate: reserve the per-frame queues up front.
    pendingFirstFrame.reserve(64);
    pendingCreation.reserve(64);
    routines.reserve(32);
}

Scene::~Scene() {
    tearingDown = true;
    for (const auto& o : objects) {
        if (!o->GetParent()) Destroy(*o);
    }
    DestroyPending();
    for (RoutineEntry& e : routines) e.stopped = true;
    CompactRoutines();
    if (ActiveScene() == this) ActiveScene() = previousActive;
}

Scene* Scene::Active() { return ActiveScene(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects.back();
    object.sequence = nextSequence++;
    if (parent) {
        ++structureVersion;
        object.parent = parent;
        parent->children.push_back(&object);
        object.RefreshActiveInHierarchy();
        object.hidden = parent->hidden;
    }
    return object;
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    // Opened before the root exists, so the hooks of the root and of what the builder adds wait
    // until the builder returns. Scopes nest: inside BuildNamed the depth goes from 1 to 2 and
    // back to 1, waking nothing; the outer close reaches 0 and wakes the whole batch.
    ConstructionScope scope(*this);
    GameObject& root = CreateObject(objectTemplate.name, parent);
    if (objectTemplate.build) objectTemplate.build(root);
    return root;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyPending) return;
    ++structureVersion;
    struct Marker {
        static void Mark(Scene& scene, GameObject& o) {
            o.destroyPending = true;
            for (const auto& c : o.components) scene.RefreshLists(*c);
            for (GameObject* child : o.children) Mark(scene, *child);
        }
    };
    Marker::Mark(*this, object);
    pendingDestroyObjects.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending) return;
    ++structureVersion;
    component.destroyPending = true;
    RefreshLists(component);
    pendingDestroyComponents.emplace_back(&component);
}

void Scene::KeepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent) root = root->parent;
    root->keptAcrossLoads = true;
}

Scene::ConstructionScope::ConstructionScope(Scene& scene) : scene(scene) { ++scene.constructionDepth; }

Scene::ConstructionScope::~ConstructionScope() {
    if (--scene.constructionDepth == 0) scene.CloseConstruction();
}

void Scene::CloseConstruction() {
    // A hook may build objects of its own (a pool filling itself from a template in its
    // creation hook). That inner build closes its own scope and must wake only what it added:
    // walking this list again would enable components whose creation hook has not returned.
    std::vector<Component*> batch;
    batch.swap(pendingCreation);
    for (Component* c : batch) Awaken(*c);
    // Keep the reserved storage for the next build.
    batch.clear();
    if (pendingCreation.empty()) pendingCreation.swap(batch);
}

// ---- Lifecycle ---------------------------------------------------------------------------

void Scene::ComponentAttached(Component& component) {
    ++structureVersion;
    RefreshLists(component);
    Awaken(component);
}

void Scene::Awaken(Component& c) {
    if (c.destroyPending || !c.owner->activeInHierarchy || c.owner->destroyPending) return;
    if (constructionDepth > 0) {
        if (std::find(pendingCreation.begin(), pendingCreation.end(), &c) == pendingCreation.end())
            pendingCreation.push_back(&c);
        return;
    }
    if (!c.created) {
        c.created = true;
        c.OnCreate();
    }
    if (c.enabled && !c.live && c.owner->activeInHierarchy && !c.destroyPending) {
        c.live = true;
        RefreshLists(c);
        c.OnEnable();
        QueueFirstFrame(c);
    }
}

void Scene::Deactivate(Component& c) {
    StopRoutinesOf(c);
    if (!c.live) return;
    c.live = false;
    RefreshLists(c);
    c.OnDisable();
}

void Scene::ComponentEnabledChanged(Component& c) {
    if (c.hidesTree) RefreshHidden(*c.owner);
    RefreshLists(c);
    if (!c.owner->activeInHierarchy || c.destroyPending) return;
    if (c.enabled) {
        Awaken(c);
    } else if (c.live) {
        c.live = false;
        RefreshLists(c);
        c.OnDisable();
    }
}

// ---- Lists -------------------------------------------------------------------------------

ComponentList& Scene::HookList(Component::Hook hook) {
    switch (hook) {
        case Component::FrameHook: return frameHooks;
        case Component::AfterFrameHook: return afterFrameHooks;
        case Component::FixedStepHook: break;
    }
    return fixedStepHooks;
}

void Scene::RefreshLists(Component& c) {
    // A kind's list follows the flags alone, not the hooks: a builder finds the camera it
    // has just made before its construction scope closes.
    const bool present = c.enabled && c.owner->activeInHierarchy && !c.destroyPending && !c.owner->destroyPending;
    if (c.listKey && present != c.listed) {
        c.listed = present;
        ComponentList& list = kinds[c.listKey];
        present ? list.Insert(c) : list.Erase(c);
    }
    const bool running = present && c.live && c.started && (c.runsHidden || !c.owner->hidden);
    for (Component::Hook hook : {Component::FrameHook, Component::AfterFrameHook, Component::FixedStepHook}) {
        const bool wanted = running && (c.hooksWanted & hook);
        if (wanted == bool(c.hooksListed & hook)) continue;
        c.hooksListed = static_cast<uint8_t>(c.hooksListed ^ hook);
        wanted ? HookList(hook).Insert(c) : HookList(hook).Erase(c);
    }
}

void Scene::Unlist(Component& c) {
    for (Component::Hook hook : {Component::FrameHook, Component::AfterFrameHook, Component::FixedStepHook}) {
        if (c.hooksListed & hook) HookList(hook).Erase(c);
    }
    c.hooksListed = 0;
    if (c.listed) kinds[c.listKey].Erase(c);
    c.listed = false;
}

const std::vector<Component*>& Scene::Listed(const void* key) const {
    static const std::vector<Component*> none;
    auto it = kinds.find(key);
    return it == kinds.end() ? none : it->second.Items();
}

const std::vector<Component*>& Scene::Hooked(Component::Hook hook) const {
    return const_cast<Scene*>(this)->HookList(hook).Items();
}

void Scene::RefreshHidden(GameObject& o) {
    bool hidden = o.parent && o.parent->hidden;
    for (size_t i = 0; !hidden && i < o.components.size(); ++i) {
        hidden = o.components[i]->hidesTree && !o.components[i]->enabled;
    }
    if (hidden == o.hidden) return;
    o.hidden = hidden;
    for (const auto& c : o.components) RefreshLists(*c);
    for (GameObject* child : o.children) RefreshHidden(*child);
}

void Scene::ActivationChanged(GameObject& object, bool wasActive) {
    if (object.activeInHierarchy == wasActive) return;
    bool activating = object.activeInHierarchy;
    struct Walker {
        Scene& scene;
        bool activating;
        void Walk(GameObject& o, bool isRoot) {
            // Below the root, an object with its own flag off was inactive before and after.
            if (!isRoot && !o.activeSelf) return;
            for (size_t i = 0; i < o.components.size(); ++i) {
                Component& c = *o.components[i];
                scene.RefreshLists(c);
                activating ? scene.Awaken(c) : scene.Deactivate(c);
            }
            for (size_t i = 0; i < o.children.size(); ++i) Walk(*o.children[i], false);
        }
    };
    Walker{*this, activating}.Walk(object, true);
}

void Scene::QueueFirstFrame(Component& c) {
    if (c.started || c.startQueued) return;
    c.startQueued = true;
    pendingFirstFrame.emplace_back(&c);
}

// ---- Frame stages ------------------------------------------------------------------------

void Scene::RunFirstFrameCalls() {
    for (size_t i = 0; i < pendingFirstFrame.size(); ++i) {
        Component* c = pendingFirstFrame[i].Get();
        if (!c) continue;
        c->startQueued = false;
        if (c->started || !c->live || c->destroyPending) continue;
        c->started = true;
        RefreshLists(*c);
        c->OnFirstFrame();
    }
    pendingFirstFrame.clear();
}

// The flags are tested right before each call because an earlier hook in the same walk may have
// disabled or destroyed the component, which keeps its place in the list until it is freed.
// Requiring started holds back a component enabled mid-frame until RunFirstFrameCalls has reached
// it.
struct SceneHookCaller {
    static void Frame(Component* c) {
        if (c->live && c->started && !c->destroyPending) c->OnFrame();
    }
    static void AfterFrame(Component* c) {
        if (c->live && c->started && !c->destroyPending) c->OnAfterFrame();
    }
    static void Fixed(Component* c) {
        if (c->live && c->started && !c->destroyPending) c->OnFixedStep();
    }
};

// Each walk goes by creation order, so a component woken or put to sleep by a hook is met or
// missed just as a walk over every object would meet or miss it.
void Scene::RunFixedStep() { fixedStepHooks.Walk(SceneHookCaller::Fixed); }
void Scene::RunFrame() { frameHooks.Walk(SceneHookCaller::Frame); }
void Scene::RunAfterFrame() { afterFrameHooks.Walk(SceneHookCaller::AfterFrame); }

void Scene::Flush() {
    DestroyPending();
    if (loadRequested) {
        // Cleared, and the name moved out, before hooks and builder run, so a Load called from one
        // of them stays as a new request for the next flush.
        loadRequested = false;
        std::string name = std::move(pendingLoad);
        DestroyAllNotKept();
        BuildNamed(name);
    }
    CompactRoutines();
}

// ---- Destruction -------------------------------------------------------------------------

void Scene::TearDown(Component& c) {
    StopRoutinesOf(c);
    CompactRoutines();
    if (c.live) {
        c.live = false;
        RefreshLists(c);
        c.OnDisable();
    }
    if (c.created) {
        c.created = false;
        c.OnDestroy();
    }
}

void Scene::TearDown(GameObject& o) {
    for (size_t i = 0; i < o.components.size(); ++i) TearDown(*o.components[i]);
    for (size_t i = 0; i < o.children.size(); ++i) TearDown(*o.children[i]);
}

void Scene::DestroyPending() {
    std::vector<Ref<GameObject>> objectBatch;
    std::vector<Ref<Component>> componentBatch;
    bool anyObject = false;
    while (!pendingDestroyObjects.empty() || !pendingDestroyComponents.empty()) {
        ++structureVersion;
        objectBatch.swap(pendingDestroyObjects);
        componentBatch.swap(pendingDestroyComponents);
        for (auto& ref : componentBatch) {
            if (Component* c = ref.Get()) TearDown(*c);
        }
        for (auto& ref : objectBatch) {
            if (GameObject* o = ref.Get()) {
                TearDown(*o);
                anyObject = true;
            }
        }
        // Free components now; objects go below, once every hook of the batch has run.
        for (auto& ref : componentBatch) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& owner = *c->owner;
            const bool hid = c->hidesTree && !c->enabled;
            Unlist(*c);
            auto& list = owner.components;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [c](const auto& p) { return p.get() == c; }),
                       list.end());
            if (hid && !owner.destroyPending) RefreshHidden(owner);
        }
        objectBatch.clear();
        componentBatch.clear();
    }
    if (!anyObject) return;
    for (const auto& o : objects) {
        if (o->destroyPending && o->parent && !o->parent->destroyPending) {
            auto& siblings = o->parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o.get()), siblings.end());
        }
    }
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const auto& o) { return o->destroyPending; }),
                  objects.end());
}

void Scene::DestroyAllNotKept() {
    for (const auto& o : objects) {
        if (!o->parent && !o->keptAcrossLoads) Destroy(*o);
    }
    DestroyPending();
}

// ---- Scene registry ----------------------------------------------------------------------

void Scene::Register(std::string name, Builder builder) { registry[std::move(name)] = std::move(builder); }

bool Scene::IsRegistered(std::string_view name) const { return registry.find(name) != registry.end(); }

void Scene::Load(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Cannot load scene \"" + std::string(name) + "\": no scene of that name is registered");
        return;
    }
    pendingLoad = std::string(name);
    loadRequested = true;
}

bool Scene::LoadNow(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Cannot load scene \"" + std::string(name) + "\": no scene of that name is registered");
        return false;
    }
    DestroyPending();
    DestroyAllNotKept();
    BuildNamed(std::string(name));
    return true;
}

void Scene::BuildNamed(const std::string& name) {
    activeName = name;
    auto it = registry.find(name);
    ConstructionScope scope(*this);
    // The lookup is not tested: Load and LoadNow have both checked the name, and a new caller has
    // to do the same.
    it->second(*this);
}

GameObject* Scene::FindObject(std::string_view name) const {
    for (const auto& o : objects) {
        if (!o->destroyPending && o->GetName() == name) return o.get();
    }
    return nullptr;
}

// ---- Routines ----------------------------------------------------------------------------

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    if (!owner.owner->activeInHierarchy || owner.destroyPending) {
        Log::Error("Routine not started: object \"" + owner.owner->GetName() + "\" is inactive or destroyed",
                   &owner);
        return {};
    }
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    uint64_t id = nextRoutineId++;
    routines.push_back(RoutineEntry{id, Ref<Component>(&owner), handle, false});
    // An index, not a reference: the routine may start others while it runs, and the vector may
    // reallocate. The entry is added before the first resume so that a stop request made from
    // inside the routine finds it.
    size_t index = routines.size() - 1;
    handle.resume();
    if (handle.done() || handle.promise().error) {
        routines[index].stopped = true;
        if (auto error = handle.promise().error) std::rethrow_exception(error);
        return {id};
    }
    return {id};
}

void Scene::StopRoutine(RoutineHandle h) {
    for (RoutineEntry& e : routines) {
        if (e.id == h.id) e.stopped = true;
    }
}

void Scene::StopRoutinesOf(const Component& owner) {
    for (RoutineEntry& e : routines) {
        if (e.owner.Get() == &owner) e.stopped = true;
    }
}

bool Scene::IsRoutineRunning(RoutineHandle h) const {
    for (const RoutineEntry& e : routines) {
        if (e.id == h.id) return !e.stopped;
    }
    return false;
}

size_t Scene::RoutineCount() const {
    return static_cast<size_t>(std::count_if(routines.begin(), routines.end(),
                                             [](const RoutineEntry& e) { return !e.stopped; }));
}

void Scene::RunRoutines() {
    // Routines started during the pass have already run their first part in StartRoutine, so they
    // wait for the next pass.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        if (routines[i].stopped) continue;
        Component* owner = routines[i].owner.Get();
        if (!owner || owner->destroyPending || !owner->owner->activeInHierarchy) {
            routines[i].stopped = true;
            continue;
        }
        Routine::Handle handle = routines[i].handle;
        if (!Routine::Tick(handle.promise())) continue;
        handle.resume();
        if (handle.done() || handle.promise().error) {
            routines[i].stopped = true;
            if (auto error = handle.promise().error) std::rethrow_exception(error);
        }
    }
    CompactRoutines();
}

void Scene::CompactRoutines() {
    auto firstStopped = std::find_if(routines.begin(), routines.end(),
                                     [](const RoutineEntry& e) { return e.stopped; });
    if (firstStopped == routines.end()) return;
    // Move survivors out first: destroying a frame may run destructors that start routines.
    std::vector<Routine::Handle> dead;
    // Stable, so the remaining routines keep running in the order they were started: ids 1, 2, 3
    // with 2 stopped become 1, 3.
    auto keep = std::stable_partition(routines.begin(), routines.end(),
                                      [](const RoutineEntry& e) { return !e.stopped; });
    for (auto it = keep; it != routines.end(); ++it) dead.push_back(it->handle);
    routines.erase(keep, routines.end());
    for (Routine::Handle h : dead) h.destroy();
}

void Destroy(GameObject& object) { object.GetScene().Destroy(object); }
void Destroy(Component& component) { component.GetScene().Destroy(component); }

}  // namespace Platform
