// Ref<T>: a reference that resolves to null once its object is gone. Anything that outlives
// a frame holds one of these instead of a raw pointer.
#pragma once

#include <type_traits>

#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace Platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object), handle(object ? HandleOf(object) : Handle{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr(other.Get()), handle(other.GetHandle()) {}

    /// The object, or null when it was never set or has been destroyed.
    T* Get() const { return HandleTable::IsAlive(handle) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    Handle GetHandle() const { return handle; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static Handle HandleOf(const T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->GetHandle();
        } else {
            // Interfaces: find the object through its dynamic type.
            auto* asObject = dynamic_cast<const Object*>(object);
            return asObject ? asObject->GetHandle() : Handle{};
        }
    }

    T* ptr = nullptr;
    Handle handle;
};

}  // namespace Platform
