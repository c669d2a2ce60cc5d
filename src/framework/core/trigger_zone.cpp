/*
 * Turns a per-step overlap query into enter, stay and exit reports by comparing the colliders
 * found now with those remembered from earlier steps. Each physics step filters the query result,
 * reports exits, then reports entries and stays. Tracking is per collider, so an object with two
 * accepted colliders enters twice. Reports run authored actions first and then, if enabled,
 * dispatch an event.
 */
#include "framework/core/trigger_zone.h"

#include <algorithm>
#include <span>

#include "platform/physics2d/physics_2d.h"
#include "platform/scene/game_object.h"

namespace Pellmont::Utility {

thread_local TriggerZoneEvent TriggerZoneEvent::cached;

// Refills the one event object of the calling thread, so a reference kept from an earlier call
// shows the newest values.
TriggerZoneEvent& TriggerZoneEvent::Prepare(const TriggerZone& source, Platform::GameObject& obj, TriggerZoneState state) {
    cached.Source = &source;
    cached.Object = &obj;
    cached.State = state;
    return cached;
}

void TriggerZone::SafeInitialize() {
    box = GetComponent<Platform::BoxCollider2D>();
    LogErrorIfUnset(box, "Trigger Box");
    PMBehaviour::SafeInitialize();
}

// The trigger filter comes first: a matching tag does not admit an ignored trigger. One matching
// tag is enough.
bool TriggerZone::Accepts(const Platform::BoxCollider2D& other) const {
    if (IgnoreOtherTriggers && other.IsTrigger) return false;
    if (MatchTags.empty()) return true;
    const std::string& tag = other.GetGameObject().Tag();
    return std::find(MatchTags.begin(), MatchTags.end(), tag) != MatchTags.end();
}

void TriggerZone::OnFixedStep() {
    const Platform::BoxCollider2D* own = box.Get();
    if (!own) return;
    int count = Platform::Physics2D::OverlapCollider(*own, {}, std::span(found));
    // Keep only accepted colliders of other objects.
    count = int(std::remove_if(found.begin(), found.begin() + count,
                               [&](Platform::BoxCollider2D* c) {
                                   return &c->GetGameObject() == &own->GetGameObject() || !Accepts(*c);
                               }) -
                found.begin());

    // Exits first: those tracked that are gone or no longer overlap.
    for (int i = 0; i < insideCount;) {
        // The search covers filtered results, so a tracked collider that stops being accepted, say
        // after a tag change, also exits.
        Platform::BoxCollider2D* c = inside[i].Get();
        const bool still = c && std::find(found.begin(), found.begin() + count, c) != found.begin() + count;
        if (still) {
            ++i;
            continue;
        }
        // Copied before its slot is overwritten; the object may outlive its collider and still be
        // reported.
        Platform::Ref<Platform::GameObject> left = insideObjects[i];
        // The last entry fills the gap and i stays put: with three tracked and slot 0 leaving,
        // slot 2 moves to 0 and is checked next.
        --insideCount;
        inside[i] = inside[insideCount];
        insideObjects[i] = insideObjects[insideCount];
        inside[insideCount].Reset();
        insideObjects[insideCount].Reset();
        if (Platform::GameObject* o = left.Get()) OnExited(*o);
        if (!box) return;  // an action destroyed the zone
    }
    for (int i = 0; i < count; ++i) {
        Platform::BoxCollider2D* c = found[i];
        const bool known = std::any_of(inside.begin(), inside.begin() + insideCount,
                                       [c](const Platform::Ref<Platform::BoxCollider2D>& r) { return r.Get() == c; });
        if (known) {
            if (ReportsStays()) OnStay(*c);
        } else if (insideCount < Capacity) {
            // Recorded before the report, so InsideCount already includes the newcomer; its first
            // stay can come only on a later step.
            inside[insideCount] = c;
            insideObjects[insideCount] = &c->GetGameObject();
            ++insideCount;
            OnEntered(*c);
        }
        if (!box) return;
    }
}

void TriggerZone::OnEntered(Platform::BoxCollider2D& other) {
    EnteredActions.Invoke();
    if (EmitPMEvents)
        Events::EventDispatcher::Dispatch(TriggerZoneEvent::Prepare(*this, other.GetGameObject(), TriggerZoneState::Entered));
}

void TriggerZone::OnExited(Platform::GameObject& other) {
    ExitedActions.Invoke();
    if (EmitPMEvents) Events::EventDispatcher::Dispatch(TriggerZoneEvent::Prepare(*this, other, TriggerZoneState::Exited));
}

}  // namespace Pellmont::Utility
