// The framework's own small events and their preallocated instances.
#pragma once

#include <optional>
#include <typeinfo>

#include "framework/core/event_dispatcher.h"
#include "framework/core/pm_behaviour.h"
#include "platform/scene/action_list.h"
#include "platform/scene/enum_names.h"

namespace Platform {
class Object;
}

namespace Pellmont::Events {

class GameResetEvent : public PMEvent {};
class GameInitEvent : public PMEvent {};
class PauseEvent : public PMEvent {};
class UnpauseEvent : public PMEvent {};

enum class AdState : int { Start = 0, Started = 1, Finished = 2 };

class AdBreakEvent : public PMEvent {
public:
    AdState State = AdState::Start;
    static AdBreakEvent& Prepare(AdState state) {
        cached.State = state;
        return cached;
    }

private:
    static thread_local AdBreakEvent cached;
};
inline thread_local AdBreakEvent AdBreakEvent::cached{};

class RewardedAdBreakEvent : public PMEvent {
public:
    AdState State = AdState::Start;
    bool WithReward = false;
    static RewardedAdBreakEvent& Prepare(AdState state, bool withReward) {
        cached.State = state;
        cached.WithReward = withReward;
        return cached;
    }

private:
    static thread_local RewardedAdBreakEvent cached;
};
inline thread_local RewardedAdBreakEvent RewardedAdBreakEvent::cached{};

class RewardedAdsAvailableEvent : public PMEvent {
public:
    static RewardedAdsAvailableEvent& Prepare() { return cached; }

private:
    static thread_local RewardedAdsAvailableEvent cached;
};
inline thread_local RewardedAdsAvailableEvent RewardedAdsAvailableEvent::cached{};

class PlatformServicesAuthenticatedEvent : public PMEvent {
public:
    static thread_local PlatformServicesAuthenticatedEvent Cached;
};
inline thread_local PlatformServicesAuthenticatedEvent PlatformServicesAuthenticatedEvent::Cached{};

/// Announced by a singleton when it has initialised. One shared instance for the whole run;
/// listeners read it during the call and do not keep it.
class InitializedEvent : public PMEvent {
public:
    const Platform::Object* Sender = nullptr;
    const std::type_info* Type = nullptr;

    static InitializedEvent& GetEvent(const Platform::Object& sender) {
        thread_local InitializedEvent instance;
        instance.Setup(sender);
        return instance;
    }
    void Setup(const Platform::Object& sender) {
        Sender = &sender;
        Type = &typeid(sender);
    }
};

/// One instance of each of the framework's field-less events.
struct EventCache {
    static inline thread_local GameResetEvent GameReset{};
    static inline thread_local GameInitEvent GameInit{};
    static inline thread_local PauseEvent Pause{};
    static inline thread_local UnpauseEvent Unpause{};
};

}  // namespace Pellmont::Events

namespace Pellmont::Utility {

/// Invokes an authored list of actions; meant to be bound to controls.
class EventGroup : public PMBehaviour {
public:
    std::optional<Platform::ActionList> Events;
    void Invoke() {
        if (Events) Events->Invoke();
    }
};

}  // namespace Pellmont::Utility

template <>
struct Platform::EnumTable<Pellmont::Events::AdState> {
    using E = Pellmont::Events::AdState;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Start, "Start"}, {E::Started, "Started"}, {E::Finished, "Finished"}};
};
