// Pool<T>: a pool of already-made objects. Waiting objects are handed out oldest first and taken
// back when returned; the pool never makes or frees objects itself. T is a reference to the
// pooled object: a pointer or a Platform::Ref, its default value meaning none.
#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/i_pool.h"
#include "framework/core/i_pooled.h"
#include "framework/core/logger.h"
#include "framework/core/shared_logger.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type_name.h"

namespace Pellmont {

namespace Detail {

template <class T>
auto* PooledPointer(const T& o) {
    if constexpr (std::is_pointer_v<T>) {
        return o;
    } else {
        return o.Get();
    }
}

template <class T>
concept PoolReference = std::default_initializable<T> && std::copyable<T> &&
    std::equality_comparable<T> && requires(const T& o) {
    {PooledPointer(o)};
    requires std::is_pointer_v<decltype(PooledPointer(o))>;
};

}  // namespace Detail

template <Detail::PoolReference T>
class Pool : public IPool<T>, public Interfaces::ILoggable {
public:
    /// A pool of `size` with its own logger.
    explicit Pool(int size) : capacity(size), logger(std::make_shared<Pellmont::Logger>(*this)) {}
    /// A pool of `size` reporting through `logger` (a component's, for example).
    Pool(int size, std::unique_ptr<Interfaces::ITypeLogger> logger)
        : capacity(size), logger(std::move(logger)) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// A new logger object writing through the pool's logger.
    std::unique_ptr<Interfaces::ITypeLogger> Logger() const override {
        return std::make_unique<SharedLogger>(logger);
    }
    int Capacity() const override { return capacity; }
    int Count() const override { return ActiveCount() + InactiveCount(); }
    int ActiveCount() const override { return static_cast<int>(active.size()); }
    int InactiveCount() const override { return static_cast<int>(inactive.size()); }

    /// Adds `o` as waiting and tells it so; a full pool reports an error and changes nothing.
    void Add(const T& o) override {
        if (Count() >= Capacity()) {
            logger->LogError("Can't add object because this pool is full!");
            return;
        }
        inactive.push_back(o);
        if (IPooled* pooled = TryGetPooled(o)) pooled->OnPoolEntered();
    }

    /// The oldest waiting object, now handed out; none when nothing waits.
    T Get() override {
        if (InactiveCount() <= 0) return T{};
        T o = inactive.front();
        inactive.pop_front();
        active.push_back(o);
        if (IPooled* pooled = TryGetPooled(o)) pooled->OnPoolLeft();
        return o;
    }

    bool TryGet(T& o) override {
        o = Get();
        return static_cast<bool>(o);
    }

    /// Takes back a handed-out object; anything else reports an error and changes nothing.
    void Return(const T& o) override {
        auto found = std::find(active.begin(), active.end(), o);
        if (found != active.end() && InactiveCount() < Capacity()) {
            active.erase(found);
            inactive.push_back(o);
            if (IPooled* pooled = TryGetPooled(o)) pooled->OnPoolEntered();
        } else if (found != active.end()) {
            logger->LogError(
                "Can't return object as inactive list is full! This shouldn't happen unless you're "
                "attempting "
                "to return objects that aren't in the pool.");
        } else {
            logger->LogErrorFormat("Can't return object {0} because it isn't in the active pool.",
                                   {Describe(o)});
        }
    }

    /// The object's own IPooled, or for a scene object its IPooled component; null otherwise.
    virtual IPooled* TryGetPooled(const T& o) const {
        auto* p = Detail::PooledPointer(o);
        using U = std::remove_pointer_t<decltype(p)>;
        if (!p) return nullptr;
        if constexpr (std::is_convertible_v<U*, IPooled*>) {
            return p;
        } else if constexpr (std::is_same_v<std::remove_cv_t<U>, Platform::GameObject>) {
            return p->template GetComponent<IPooled>();
        } else if constexpr (std::is_polymorphic_v<U> && !std::is_const_v<U>) {
            if (auto* pooled = dynamic_cast<IPooled*>(p)) return pooled;
            if (auto* object = dynamic_cast<Platform::GameObject*>(p))
                return object->GetComponent<IPooled>();
            return nullptr;
        } else {
            return nullptr;
        }
    }

    /// Waiting objects, oldest first.
    const std::deque<T>& Inactive() const { return inactive; }
    /// Handed-out objects, in the order they were handed out.
    const std::vector<T>& Active() const { return active; }

private:
    static FormatArg Describe(const T& o) {
        auto* p = Detail::PooledPointer(o);
        using U = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
        if constexpr (std::is_convertible_v<U*, const Platform::Object*>) {
            return FormatArg(static_cast<const Platform::Object*>(p));
        } else if constexpr (std::is_polymorphic_v<U>) {
            auto* object = dynamic_cast<const Platform::Object*>(p);
            return object || !p ? FormatArg(object) : FormatArg(Platform::TypeName(typeid(*p)));
        } else {
            return p ? FormatArg(Platform::TypeNameOf<U>()) : FormatArg("null");
        }
    }

    int capacity;
    std::deque<T> inactive;
    std::vector<T> active;
    std::shared_ptr<Interfaces::ITypeLogger> logger;
};

}  // namespace Pellmont
