#pragma once

// A value read once from data and then handed out by copy, so that what is made many times from one text (the
// instances of a template) does not parse it every time.
//
// Only a plain type may be kept this way: one whose reading depends on nothing but the text (not on the object it is
// read into, nor on the nodes around it), and which a copy reproduces whole. Numbers, flags, enums, texts, colours,
// vectors, ranges and lists and options of them are plain; a type elsewhere can say it is plain too, as asset
// pointers do.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Range.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

template <class T>
struct IsPlainValue : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>> {};

template <>
struct IsPlainValue<std::string> : std::true_type {};
template <>
struct IsPlainValue<Color> : std::true_type {};
template <>
struct IsPlainValue<Quat> : std::true_type {};
template <glm::length_t Length, class T>
struct IsPlainValue<glm::vec<Length, T>> : IsPlainValue<T> {};
template <class T>
struct IsPlainValue<Range<T>> : IsPlainValue<T> {};
template <class T>
struct IsPlainValue<std::optional<T>> : IsPlainValue<T> {};
template <class T>
struct IsPlainValue<std::vector<T>> : IsPlainValue<T> {};
template <class T, std::size_t Count>
struct IsPlainValue<std::array<T, Count>> : IsPlainValue<T> {};

template <class T>
concept PlainType = IsPlainValue<T>::value && std::is_copy_assignable_v<T>;

/// Empty until it holds a value; copies share it.
class PlainValue {
public:
    template <PlainType T>
    static PlainValue Of(T value) {
        PlainValue plain;
        plain._value = std::make_shared<const T>(std::move(value));
        return plain;
    }

    explicit operator bool() const { return _value != nullptr; }

    /// `T` must be the type that it was made of.
    template <PlainType T>
    const T& Get() const {
        return *static_cast<const T*>(_value.get());
    }

private:
    std::shared_ptr<const void> _value;
};

} // namespace Engine
