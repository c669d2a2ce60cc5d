/*
 * Forwards lookups, naming and routines to the owning object and its scene, and tells the scene
 * when the enabled state or wanted hooks change. The destructor and AskForHook cope without an
 * owner; the rest rely on one, so constructors must not call them.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace Platform {

Component::~Component() {
    // Unlisted when torn down; this only guards a component freed some other way.
    if (owner && (hooksListed || listed)) owner->GetScene().Unlist(*this);
}

Transform& Component::GetTransform() const { return owner->GetTransform(); }

Scene& Component::GetScene() const { return owner->GetScene(); }

const std::string& Component::GetName() const { return owner->GetName(); }

void Component::SetName(std::string newName) { owner->SetName(std::move(newName)); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Set before the scene is told, so it sees the new state.
    enabled = value;
    owner->GetScene().ComponentEnabledChanged(*this);
}

void Component::AskForHook(Hook hook, bool wanted) {
    const uint8_t before = hooksWanted;
    // Hooks are bits: dropping FrameHook (1) from 7 leaves 6. Without an owner the wish is only
    // stored.
    hooksWanted = static_cast<uint8_t>(wanted ? (hooksWanted | hook) : (hooksWanted & ~hook));
    if (hooksWanted != before && owner) owner->GetScene().RefreshLists(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetScene().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetScene().StopRoutine(handle); }

void Component::StopAllRoutines() { GetScene().StopRoutinesOf(*this); }

}  // namespace Platform
