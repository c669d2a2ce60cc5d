// The pool interfaces: IPool<T> hands out and takes back references to pooled objects;
// IPool<> is the part that does not depend on what is pooled, so a pooled object can name its
// pool whatever the pool holds.
#pragma once

namespace Pellmont {

template <class T = void>
class IPool;

template <>
class IPool<void> {
public:
    virtual ~IPool() = default;
    /// The most objects the pool holds, handed out and waiting together.
    virtual int Capacity() const = 0;
    virtual int Count() const = 0;
    virtual int ActiveCount() const = 0;
    virtual int InactiveCount() const = 0;
};

template <class T>
class IPool : public IPool<void> {
public:
    /// Puts a new object into the pool as waiting.
    virtual void Add(const T& o) = 0;
    /// Takes back an object that was handed out.
    virtual void Return(const T& o) = 0;
    /// A waiting object, now handed out; none (a default T) when none waits.
    virtual T Get() = 0;
    virtual bool TryGet(T& o) = 0;
};

}  // namespace Pellmont
