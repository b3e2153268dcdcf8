#pragma once

#include "engine/Prelude.h"

namespace Core {

/// What a binding is found by: the full name of a type. Unlike a `type_index`, it is the same for a class that is only
/// declared as for one that is discovered at run time.
template <class T>
const std::string& GetBindingKey() {
    static const std::string key = FullTypeName(typeid(std::remove_const_t<T>*));
    return key;
}

/// An object as one of its types, with that type erased.
struct Binding {
    std::string type;
    /// Empty for none.
    std::string id;
    Ref<Object> object;
    /// The part of the object that is of that type.
    const void* part = nullptr;
    bool isConst = false;

    template <class T>
    static Binding Of(const Ref<T>& object, std::string id = {}) {
        const T& part = *object;
        return {GetBindingKey<T>(), std::move(id), object.GetObject(), &part, std::is_const_v<T>};
    }

    /// As the class that it was made as.
    static Binding OfOwnClass(const Ref<Object>& object, std::string id = {}) {
        const Object& whole = *object;
        return {FullTypeName(typeid(whole)), std::move(id), object, dynamic_cast<const void*>(&whole)};
    }

    /// `T` has to be the type that it was made with.
    template <class T>
    Ref<T> As() const {
        if (isConst && !std::is_const_v<T>)
            throw std::logic_error{fmt::format("{} is bound as const, and has to be asked for as const", type)};
        return {object, static_cast<T*>(const_cast<void*>(part))};
    }
};

} // namespace Core
