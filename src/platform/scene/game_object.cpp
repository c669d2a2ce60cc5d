#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace Platform {

GameObject::GameObject(Scene& scene, std::string name)
    : Object(std::move(name)), scene(&scene), transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    // Taken before the refresh, so the scene can tell a real change from a flag turned under an
    // inactive parent, where the state stays false.
    bool was = activeInHierarchy;
    activeSelf = value;
    RefreshActiveInHierarchy();
    scene->ActivationChanged(*this, was);
}

void GameObject::RefreshActiveInHierarchy() {
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    for (GameObject* child : children) child->RefreshActiveInHierarchy();
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent; p; p = p->parent) {
        if (p == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        Log::Error("Cannot parent \"" + GetName() + "\" under itself or one of its children", this);
        return;
    }
    if (newParent && &newParent->GetScene() != scene) {
        Log::Error("Cannot parent \"" + GetName() + "\" under an object of another scene", this);
        return;
    }
    glm::vec3 worldPosition = transform.Position();
    glm::quat worldRotation = transform.Rotation();
    glm::vec3 worldScale = transform.LossyScale();

    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    ++scene->structureVersion;
    transform.MarkDirty();

    if (worldPositionStays) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        glm::vec3 parentScale = parent ? parent->transform.LossyScale() : glm::vec3(1);
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        transform.SetLocalScale({safeDiv(worldScale.x, parentScale.x),
                                 safeDiv(worldScale.y, parentScale.y),
                                 safeDiv(worldScale.z, parentScale.z)});
    }

    bool was = activeInHierarchy;
    RefreshActiveInHierarchy();
    scene->ActivationChanged(*this, was);
    scene->RefreshHidden(*this);
}

// Follows one name per round: "Panel/Button" looks for Panel among the direct children, then for
// Button among Panel's. The first match is taken without trying later siblings of the same name.
// An empty path gives this object, and inactive objects are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->children) {
            if (!child->destroyPending && child->GetName() == part) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner = this;
    ref.sequence = scene->nextComponentSequence++;
    components.push_back(std::move(component));
    scene->ComponentAttached(ref);
    return ref;
}

}  // namespace Platform
