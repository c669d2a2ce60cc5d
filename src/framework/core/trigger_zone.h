// Trigger zones: the trigger box on their object reports colliders that come into it and
// leave it, checked every physics step with the 2D overlap query. Entries and exits run
// authored actions and may be announced as events.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/core/event_dispatcher.h"
#include "framework/core/pm_behaviour.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/scene/action_list.h"
#include "platform/scene/ref.h"

namespace Pellmont::Utility {

enum class TriggerZoneState : int { Entered = 0, Exited = 1 };

class TriggerZone;

class TriggerZoneEvent : public Events::PMEvent {
public:
    const TriggerZone* Source = nullptr;
    Platform::GameObject* Object = nullptr;
    TriggerZoneState State = TriggerZoneState::Entered;

    static TriggerZoneEvent& Prepare(const TriggerZone& source, Platform::GameObject& obj, TriggerZoneState state);

private:
    static thread_local TriggerZoneEvent cached;
};

class TriggerZone : public PMBehaviour {
public:
    /// The other object must carry one of these tags; an empty list accepts every object.
    std::vector<std::string> MatchTags;
    /// Leave out colliders that are triggers themselves.
    bool IgnoreOtherTriggers = false;
    bool EmitPMEvents = false;
    Platform::ActionList EnteredActions;
    Platform::ActionList ExitedActions;

    /// How many colliders a zone tracks at once; more are not seen until some leave.
    static constexpr int Capacity = 32;

    /// Whether `other` passes the tag and trigger filter.
    bool Accepts(const Platform::BoxCollider2D& other) const;
    int InsideCount() const { return insideCount; }

protected:
    void SafeInitialize() override;
    void OnFixedStep() override;
    virtual void OnEntered(Platform::BoxCollider2D& other);
    virtual void OnExited(Platform::GameObject& other);
    /// Every physics step for each accepted collider that stays inside.
    virtual void OnStay(Platform::BoxCollider2D&) {}
    virtual bool ReportsStays() const { return false; }

private:
    Platform::Ref<Platform::BoxCollider2D> box;
    std::array<Platform::Ref<Platform::BoxCollider2D>, Capacity> inside{};
    std::array<Platform::Ref<Platform::GameObject>, Capacity> insideObjects{};
    int insideCount = 0;
    std::array<Platform::BoxCollider2D*, Capacity> found{};
};

/// Also reports, every physics step, each accepted collider staying inside.
class StayTriggerZone : public TriggerZone {
protected:
    bool ReportsStays() const override { return true; }
};

}  // namespace Pellmont::Utility
