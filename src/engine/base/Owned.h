/*
 * Gives an object a single owner: the shared pointer holds the memory, while expiry is triggered
 * explicitly when the owner is reset, destroyed or assigned over. Ownership moves and is not
 * copied; others get a weak Ref. Make wraps the new object before announcing it, so an exception
 * from the announcement still expires it.
 */
#pragma once

#include "engine/base/Ref.h"

#include <utility>

namespace Engine {

/// The one owner of an `Object`, which expires when this lets go of it. `T` may be an interface, or only declared.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    explicit Owned(std::shared_ptr<T> object) : _pointer(object.get()), _object(std::move(object)) {}
    Owned(Owned&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _object(std::move(other._object)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Owned(Owned<U>&& other) : _pointer(std::exchange(other._pointer, nullptr)), _object(std::move(other._object)) {}

    // The argument already holds the new object, so after the swaps it leaves with the old one,
    // which expires as the argument is destroyed.
    Owned& operator=(Owned other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
        return *this;
    }

    ~Owned() { Reset(); }

    void Reset() {
        // Both members are emptied before Expire runs, so code that it triggers finds this owner
        // already empty.
        _pointer = nullptr;
        if (_object)
            Detail::ObjectAccess::Expire(std::exchange(_object, nullptr));
    }

    explicit operator bool() const { return _pointer != nullptr; }
    T* Get() const { return _pointer; }
    Ref<T> GetRef() const { return {Ref<Object>{_object.get()}, _pointer}; }

    T* operator->() const {
        if (!_pointer)
            Detail::ThrowAbsent(typeid(T*));
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
        requires std::convertible_to<T*, U*>
    operator Ref<U>() const& {
        return GetRef();
    }

private:
    template <class>
    friend class Owned;

    // Declared before _object, so that the constructor calls get() before the shared pointer is
    // moved from.
    T* _pointer = nullptr;
    std::shared_ptr<Object> _object;
};

/// Constructs an object and runs its `OnMade`.
template <std::derived_from<Object> T, class... Args>
[[nodiscard]] Owned<T> Make(Args&&... args) {
    Owned<T> object{std::make_shared<T>(std::forward<Args>(args)...)};
    Detail::ObjectAccess::Announce(*object);
    return object;
}

} // namespace Engine
