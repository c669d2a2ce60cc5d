// Typed events: listeners registered per event class, called synchronously in registration
// order for events of exactly that class.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Pellmont::Events {

/// The base of every event.
class PMEvent {
public:
    virtual ~PMEvent() = default;
};

/// A listener: a handler bound to a receiver. Two listeners made from the same receiver and the
/// same handler are equal, so the value made in RemoveEventListeners matches the one added.
template <class T>
class EventDelegate {
public:
    using Handler = void (*)(void* receiver, const T& e);

    EventDelegate(void* receiver, Handler handler) : receiver(receiver), handler(handler) {}

    /// A listener calling `receiver->*Method(e)`.
    template <auto Method, class R>
    static EventDelegate Of(R* receiver) {
        return EventDelegate(receiver, &Call<Method, R>);
    }

    void operator()(const T& e) const { handler(receiver, e); }
    void* Receiver() const { return receiver; }
    Handler GetHandler() const { return handler; }
    friend bool operator==(const EventDelegate&, const EventDelegate&) = default;

private:
    template <auto Method, class R>
    static void Call(void* receiver, const T& e) {
        (static_cast<R*>(receiver)->*Method)(e);
    }

    void* receiver;
    Handler handler;
};

class Subscription;

class EventDispatcher {
public:
    EventDispatcher() = delete;
    /// Adds the listener for as long as the returned subscription is held.
    template <class T>
    static Subscription Subscribe(EventDelegate<T> callback);

    template <class T>
    static void AddListener(EventDelegate<T> callback) {
        Add(typeid(T), Wrap(callback));
    }

    /// `callback` may be a fresh listener value equal to the registered one.
    template <class T>
    static void RemoveListener(EventDelegate<T> callback) {
        Remove(typeid(T), Wrap(callback));
    }

    /// Delivers `e` to the listeners of its exact class, as the list stood when the dispatch
    /// began. An error raised by a listener ends the dispatch and reaches the caller.
    static void Dispatch(const PMEvent& e);

    static void ClearEvents();

    /// The number of listeners of exactly this class (for tests and tools).
    static size_t ListenerCount(const std::type_info& eventType);

    /// The untyped listener form: the registered listener's receiver and handler, and how to
    /// call it with a PMEvent.
    struct Wrapper {
        void* receiver;
        void (*handler)();
        void (*invoke)(void* receiver, void (*handler)(), const PMEvent& e);
        friend bool operator==(const Wrapper& a, const Wrapper& b) {
            return a.receiver == b.receiver && a.handler == b.handler;
        }
    };

private:
    template <class T>
    static Wrapper Wrap(EventDelegate<T> callback) {
        return Wrapper{callback.Receiver(), reinterpret_cast<void (*)()>(callback.GetHandler()),
                       &InvokeAs<T>};
    }
    template <class T>
    static void InvokeAs(void* receiver, void (*handler)(), const PMEvent& e) {
        reinterpret_cast<typename EventDelegate<T>::Handler>(handler)(receiver, static_cast<const T&>(e));
    }

    friend class Subscription;
    /// False when the same listener is already there.
    static bool Add(const std::type_info& type, Wrapper wrapper);
    static void Remove(const std::type_info& type, Wrapper wrapper);
    static void RemoveIfThere(const std::type_info& type, Wrapper wrapper);
};

/// One listener's registration: dropping it, assigning over it or Cancel removes that listener
/// and no other (nothing, when the registry was cleared meanwhile).
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept : type(std::exchange(other.type, nullptr)), wrapper(other.wrapper) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            type = std::exchange(other.type, nullptr);
            wrapper = other.wrapper;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (type) EventDispatcher::RemoveIfThere(*type, wrapper);
        type = nullptr;
    }
    bool Active() const { return type != nullptr; }

private:
    friend class EventDispatcher;
    Subscription(const std::type_info& type, EventDispatcher::Wrapper wrapper) : type(&type), wrapper(wrapper) {}

    const std::type_info* type = nullptr;
    EventDispatcher::Wrapper wrapper{};
};

template <class T>
Subscription EventDispatcher::Subscribe(EventDelegate<T> callback) {
    const Wrapper wrapper = Wrap(callback);
    if (!Add(typeid(T), wrapper)) return {};
    return Subscription(typeid(T), wrapper);
}

}  // namespace Pellmont::Events
