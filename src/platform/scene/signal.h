// Signal: a list of listeners a control raises (clicks, value changes, clip ends). A listener that
// lives shorter than the control holds the Connection it was given, which removes that listener
// (and no other) when dropped; wiring that lasts as long as the control may Add for good.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace Platform {

struct ListenerId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(ListenerId, ListenerId) = default;
};

namespace Detail {
struct SignalLink {
    virtual ~SignalLink() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace Detail

/// One listener's place on a signal. Dropping it, assigning over it or Disconnect removes that
/// listener; once the signal is gone it does nothing.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<Detail::SignalLink> link, uint64_t id) : link(std::move(link)), id(id) {}
    Connection(Connection&& other) noexcept : link(std::move(other.link)), id(std::exchange(other.id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            link = std::move(other.link);
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (std::shared_ptr<Detail::SignalLink> signal = link.lock(); signal && id) signal->Remove(id);
        link.reset();
        id = 0;
    }
    /// Whether it still holds a listener on a signal that still exists.
    bool Connected() const { return id != 0 && !link.expired(); }

private:
    std::weak_ptr<Detail::SignalLink> link;
    uint64_t id = 0;
};

template <class... Args>
class Signal {
public:
    using Function = std::function<void(Args...)>;

    Signal() = default;
    // A copied control starts without listeners: they belong to the original's wiring.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    /// Adds a listener for as long as the returned connection is held.
    Connection Connect(Function function) { return Bind(Add(std::move(function))); }
    /// Adds `receiver.method` for as long as the returned connection is held.
    template <class R, class Method>
    Connection Connect(R& receiver, Method method) {
        return Bind(Add(receiver, method));
    }

    /// Adds a listener for the signal's whole life; the id removes it again.
    ListenerId Add(Function function) {
        Entry e;
        e.id = ++lastId;
        e.function = std::move(function);
        Push(std::move(e));
        return {lastId};
    }

    /// Adds `receiver.method` as a listener. When the receiver is a scene object or component,
    /// it is skipped once destroyed.
    template <class R, class Method>
    ListenerId Add(R& receiver, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        Entry e;
        e.id = ++lastId;
        R* target = &receiver;
        e.function = [target, method](Args... args) {
            (target->*method)(std::forward<Args>(args)...);
        };
        e.receiverAddress = static_cast<const void*>(&receiver);
        if constexpr (std::is_base_of_v<Object, R>) e.receiverHandle = receiver.GetHandle();
        StoreMethod(e, method);
        Push(std::move(e));
        return {lastId};
    }

    void Remove(ListenerId id) {
        for (Entry& e : entries) {
            if (e.id == id.value) e.removed = true;
        }
        std::erase_if(pending, [id](const Entry& e) { return e.id == id.value; });
        Compact();
    }

    /// Removes every listener made from this receiver and method.
    template <class R, class Method>
    void Remove(R& receiver, Method method) {
        Entry probe;
        StoreMethod(probe, method);
        auto matches = [&](const Entry& e) {
            return e.receiverAddress == static_cast<const void*>(&receiver) &&
                   e.methodSize == probe.methodSize &&
                   std::memcmp(e.method, probe.method, probe.methodSize) == 0;
        };
        for (Entry& e : entries) {
            if (matches(e)) e.removed = true;
        }
        std::erase_if(pending, matches);
        Compact();
    }

    template <class R, class Method>
    bool Contains(R& receiver, Method method) const {
        Entry probe;
        StoreMethod(probe, method);
        auto matches = [&](const Entry& e) {
            return !e.removed && e.receiverAddress == static_cast<const void*>(&receiver) &&
                   e.methodSize == probe.methodSize &&
                   std::memcmp(e.method, probe.method, probe.methodSize) == 0;
        };
        for (const Entry& e : entries) {
            if (matches(e)) return true;
        }
        for (const Entry& e : pending) {
            if (matches(e)) return true;
        }
        return false;
    }

    /// Live listeners.
    size_t Count() const {
        size_t n = pending.size();
        for (const Entry& e : entries) n += !e.removed && IsReceiverAlive(e);
        return n;
    }

    /// Calls the listeners in the order they were added. Listeners added meanwhile wait for the
    /// next call; listeners removed meanwhile are not called.
    void Invoke(Args... args) {
        // Additions wait in `pending` while listeners run, so the list never moves under them.
        ++invoking;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].removed || !IsReceiverAlive(entries[i])) continue;
            entries[i].function(args...);
        }
        --invoking;
        Compact();
    }

private:
    struct Link final : Detail::SignalLink {
        explicit Link(Signal& signal) : signal(signal) {}
        void Remove(uint64_t id) override { signal.Remove(ListenerId{id}); }
        Signal& signal;
    };

    Connection Bind(ListenerId id) {
        if (!link) link = std::make_shared<Link>(*this);
        return Connection(link, id.value);
    }

    struct Entry {
        uint64_t id = 0;
        Function function;
        const void* receiverAddress = nullptr;
        Handle receiverHandle;
        alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
        size_t methodSize = 0;
        bool removed = false;
    };

    template <class Method>
    static void StoreMethod(Entry& e, Method method) {
        static_assert(sizeof(Method) <= sizeof(e.method));
        std::memcpy(e.method, &method, sizeof(Method));
        e.methodSize = sizeof(Method);
    }

    static bool IsReceiverAlive(const Entry& e) {
        return e.receiverHandle.IsNull() || HandleTable::IsAlive(e.receiverHandle);
    }

    void Push(Entry e) {
        if (invoking > 0) {
            pending.push_back(std::move(e));
        } else {
            entries.push_back(std::move(e));
        }
    }

    void Compact() {
        if (invoking > 0) return;
        std::erase_if(entries, [](const Entry& e) { return e.removed; });
        for (Entry& e : pending) entries.push_back(std::move(e));
        pending.clear();
    }

    // Made at the first connection; connections hold it weakly, so they outlive the signal safely.
    std::shared_ptr<Link> link;
    std::vector<Entry> entries;
    std::vector<Entry> pending;
    uint64_t lastId = 0;
    int invoking = 0;
};

}  // namespace Platform
