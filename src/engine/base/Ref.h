#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <typeindex>

namespace Engine {

namespace Detail {

[[noreturn]] void ThrowAbsent(std::type_index type);
[[noreturn]] void ThrowNotAnObject(std::type_index type);

/// Also finds the object behind a pointer to one of its interfaces.
template <class T>
std::shared_ptr<Life> FindLife(T* pointer) {
    if (!pointer)
        return nullptr;
    if constexpr (std::derived_from<T, Object>) {
        return ObjectAccess::GetLife(*pointer);
    } else {
        const auto* object = dynamic_cast<const Object*>(pointer);
        if (!object)
            ThrowNotAnObject(typeid(*pointer));
        return ObjectAccess::GetLife(*object);
    }
}

} // namespace Detail

/// A weak reference to an `Object` or to one of its interfaces. False once the object has expired; using it then
/// throws `AbsentObjectError`. `T` may be only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* pointer) : _pointer(pointer), _life(Detail::FindLife(pointer)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _pointer(other.Get()), _life(other._life) {}

    /// Refers to `part` for as long as `whole` is there.
    template <class U>
    Ref(const Ref<U>& whole, T* part) : _pointer(part), _life(part ? whole._life : nullptr) {}

    explicit operator bool() const { return _life && _life->object; }
    /// Null when absent. Good until the end of the frame; keep the `Ref`, not the pointer.
    T* Get() const { return *this ? _pointer : nullptr; }
    /// The whole object, whatever `T` is; null when absent.
    Object* GetObject() const { return _life ? _life->object : nullptr; }

    T* operator->() const {
        if (!*this)
            Detail::ThrowAbsent(typeid(T*));
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another of its types; absent if it is not one.
    template <class U>
    Ref<U> As() const {
        return {*this, dynamic_cast<U*>(GetObject())};
    }

    /// `_save.Unsubscribe(&PlayerSave::OnChanged, this)`: as `Event::Unsubscribe`, and nothing when absent.
    template <class EventMember, class... Subscription>
    void Unsubscribe(EventMember event, const Subscription&... subscription) const {
        if (*this)
            (_pointer->*event).Unsubscribe(subscription...);
    }

    /// Refs are equal when they were made for the same object, so one stays a valid key after its object has gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life == other._life;
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;
    friend class Owner;
    friend std::hash<Ref>;

    T* _pointer = nullptr;
    std::shared_ptr<Detail::Life> _life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>{}(ref._life.get()); }
};
