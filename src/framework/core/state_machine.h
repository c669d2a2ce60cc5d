// Enumeration state machines. A change is synchronous and may nest: leave the old state,
// record it, announce the change, enter the new one. Three forms: a singleton scene component,
// an ordinary scene component, and a plain object.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/event_dispatcher.h"
#include "framework/core/pm_core_helper.h"
#include "framework/core/singleton.h"
#include "framework/core/state_changed_event.h"
#include "platform/scene/enum_names.h"
#include "platform/log/log.h"

namespace Pellmont {

namespace Core::Interfaces {

template <class TEnum>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual TEnum State() const = 0;
    virtual TEnum LastState() const = 0;
    virtual void SetState(TEnum state) = 0;
    /// The state named `state`; a name that is no value of TEnum is an error.
    virtual void SetState(std::string_view state) = 0;
};

}  // namespace Core::Interfaces

namespace Interfaces {
/// Marks the game's top-level state machine.
class IGameManager {
public:
    virtual ~IGameManager() = default;
};
}  // namespace Interfaces

namespace Detail {

template <class TEnum>
std::string StateName(TEnum state) {
    if constexpr (Platform::HasEnumTable<TEnum>) {
        return Platform::EnumName(state);
    } else {
        return std::to_string(static_cast<long long>(state));
    }
}

template <class TEnum>
TEnum ParseState(std::string_view name) {
    if constexpr (Platform::HasEnumTable<TEnum>) {
        return Platform::ParseEnum<TEnum>(name);
    } else {
        throw std::invalid_argument("\"" + std::string(name) + "\" cannot be parsed: " +
                                    Platform::TypeNameOf<TEnum>() + " has no names");
    }
}

/// The same-state warning goes straight to the platform log, whatever the logging switch says.
template <class TEnum>
void WarnSameState(std::string_view machineKind, TEnum state, const Platform::Object* context) {
    Platform::Log::Warning("[" + std::string(machineKind) + "] Attempt to set state to current state: " +
                               StateName(state) + ". Ignoring...",
                           context);
}

/// The machinery both scene-component machines share.
template <class TType, class TEnum, class Base, const char* Kind>
class ComponentStateMachine : public Base, public Core::Interfaces::IStateMachine<TEnum> {
public:
    class StateChangedEvent : public Events::StateChangedEvent<TType, TEnum> {};

    /// Whether changes are announced (authored; off by default).
    bool EmitStateChangedEvents = false;

    TEnum State() const override { return state; }
    TEnum LastState() const override { return lastState; }

    void SetState(TEnum next) final {
        if (IsGuarded()) return;
        if (this->isInitialized) {
            if (next == state) {
                WarnSameState(Kind, state, this);
                return;
            }
            LeaveState(state);
            lastState = state;
        }
        state = next;
        DispatchedStateChangedEvent(state, lastState);
        EnterState(state);
    }

    void SetState(std::string_view name) override { SetState(Detail::ParseState<TEnum>(name)); }

protected:
    virtual bool IsGuarded() const { return false; }

    /// Puts the machine back where a saved run left it: no state is left or entered, nothing is
    /// announced.
    void RestoreState(TEnum current, TEnum last) {
        state = current;
        lastState = last;
    }

    virtual void DispatchedStateChangedEvent(TEnum current, TEnum last) {
        if (!EmitStateChangedEvents) return;
        if (stateChangedEvent) {
            stateChangedEvent->Prepare(current, last);
        } else {
            stateChangedEvent = std::make_unique<StateChangedEvent>();
            stateChangedEvent->Prepare(current, last, static_cast<TType*>(this));
        }
        Events::EventDispatcher::Dispatch(*stateChangedEvent);
    }

    /// The per-frame hook: the current state's update.
    void OnFrame() override { UpdateState(state); }

    virtual void LeaveState(TEnum state) = 0;
    virtual void EnterState(TEnum state) = 0;
    virtual void UpdateState(TEnum state) = 0;

private:
    TEnum state{};
    TEnum lastState{};
    std::unique_ptr<StateChangedEvent> stateChangedEvent;
};

inline constexpr char SingletonKind[] = "SingletonStateMachine";
inline constexpr char BehaviourKind[] = "StateMachineBehaviour";

}  // namespace Detail

/// A singleton scene component driven by an enumeration. Its start-up enters the zero state
/// (without a leave and before its listeners exist), then claims the instance.
template <class TType, class TEnum>
class SingletonStateMachine
    : public Detail::ComponentStateMachine<TType, TEnum, SingletonMB<TType>, Detail::SingletonKind> {
    using Machine = Detail::ComponentStateMachine<TType, TEnum, SingletonMB<TType>, Detail::SingletonKind>;

protected:
    bool IsGuarded() const override { return this->IsDestroyed(); }
    void SafeInitialize() override {
        this->SetState(TEnum{});
        SingletonMB<TType>::SafeInitialize();
    }
};

/// The framework's game manager: a singleton state machine marked as the game's top level.
template <class TType, class TEnum>
class GameManager : public SingletonStateMachine<TType, TEnum>, public Interfaces::IGameManager {};

/// A state machine on an ordinary scene component.
template <class TType, class TEnum>
class StateMachineBehaviour
    : public Detail::ComponentStateMachine<TType, TEnum, PMBehaviour, Detail::BehaviourKind> {
protected:
    void SafeInitialize() override {
        this->SetState(TEnum{});
        PMBehaviour::SafeInitialize();
    }
};

/// A state machine on a plain object; its owner calls Update if it wants per-tick work. The
/// two-parameter form also announces its changes.
template <class... Ts>
class StateMachine;

template <class TEnum>
class StateMachine<TEnum> : public Core::Interfaces::IStateMachine<TEnum>,
                            public Core::Interfaces::IInitializable {
public:
    TEnum State() const override { return state; }
    TEnum LastState() const override { return lastState; }
    bool IsInitialized() const override { return isInitialized; }

    void Initialize() override {
        if (!isInitialized) SafeInitialize();
        isInitialized = true;
    }

    void SetState(TEnum next) override {
        if (isInitialized) {
            if (next == state) {
                Detail::WarnSameState(Detail::BehaviourKind, state, nullptr);
                return;
            }
            LeaveState(state);
            lastState = state;
        }
        state = next;
        EarlyEnterState(state);
        EnterState(state);
    }

    void SetState(std::string_view name) override { SetState(Detail::ParseState<TEnum>(name)); }

    /// The per-tick hook; empty.
    virtual void Update() {}

protected:
    virtual void SafeInitialize() { SetState(TEnum{}); }
    virtual void EarlyEnterState(TEnum) {}
    virtual void EnterState(TEnum state) = 0;
    virtual void LeaveState(TEnum state) = 0;

private:
    TEnum state{};
    TEnum lastState{};
    bool isInitialized = false;
};

template <class TType, class TEnum>
class StateMachine<TType, TEnum> : public StateMachine<TEnum> {
public:
    class StateChangedEvent : public Events::StateChangedEvent<TType, TEnum> {};

    explicit StateMachine(bool emitStateChangedEvents) : EmitStateChangedEvents(emitStateChangedEvents) {}

    bool EmitStateChangedEvents;

protected:
    void EarlyEnterState(TEnum state) override {
        if (!EmitStateChangedEvents) return;
        if (stateChangedEvent) {
            stateChangedEvent->Prepare(state, this->LastState());
        } else {
            stateChangedEvent = std::make_unique<StateChangedEvent>();
            stateChangedEvent->Prepare(state, this->LastState(), static_cast<TType*>(this));
        }
        Events::EventDispatcher::Dispatch(*stateChangedEvent);
    }

private:
    std::unique_ptr<StateChangedEvent> stateChangedEvent;
};

/// A helper object working for a manager with some parameters.
template <class TManager, class TParams>
class SubManager : public Interfaces::ILoggable {
public:
    SubManager(TParams parameters, TManager manager)
        : parameters(std::move(parameters)), manager(std::move(manager)) {}

    std::unique_ptr<Interfaces::ITypeLogger> Logger() const override {
        return std::make_unique<Pellmont::Logger>(*this);
    }
    static void ActivateIfInactive(Platform::GameObject& obj) { Core::PMCoreHelper::ActivateIfInactive(obj); }
    static void DeactivateIfActive(Platform::GameObject& obj) { Core::PMCoreHelper::DeactivateIfActive(obj); }

protected:
    TParams parameters;
    TManager manager;
};

}  // namespace Pellmont
