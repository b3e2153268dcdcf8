#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <optional>
#include <string_view>
#include <vector>

/// Lists a class's stored or authored fields, once, inside the class: `DESCRIBE(GearData, (Asset), Id, Tier)`. They
/// are written under their own names, a base's first, in the order given. Name only bases that are described.
#define DESCRIBE(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

/// Lists an enum's values, after the enum and in its namespace.
#define DESCRIBE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)

/// The same for an enum inside a class.
#define DESCRIBE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace Engine {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(name, memberPointer)` for each field.
template <Described T, class Visit>
void ForEachField(Visit&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto field) { visit(std::string_view{field.name}, field.pointer); });
}

/// Data may leave out the underscore of a private field.
constexpr std::string_view WithoutUnderscore(std::string_view fieldName) {
    return fieldName.starts_with('_') ? fieldName.substr(1) : fieldName;
}

template <DescribedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto each) { values.push_back(each.value); });
    return values;
}

/// Empty for a value that has no name.
template <DescribedEnum Enum>
const char* EnumName(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

/// Ignores the case of the first letter, so that markup can say `anchor="top"`.
template <DescribedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto each) {
        const std::string_view own = each.name;
        constexpr char LowerCaseBit = 0x20;
        if (!name.empty() && (name[0] == own[0] || name[0] == (own[0] | LowerCaseBit)) &&
            name.substr(1) == own.substr(1))
            found = each.value;
    });
    return found;
}

/// Whether the value is one of those that the enum lists: a number read from outside may be any.
template <DescribedEnum Enum>
bool IsEnumerator(Enum value) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto each) { found = found || each.value == value; });
    return found;
}

} // namespace Engine
