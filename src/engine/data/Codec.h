#pragma once

// How values are read from and written to data: the one mechanism behind tables, templates, saves and the wire.
//
// A class takes part by listing its fields with DESCRIBE. If it has a public `void OnRead(const Reader&)`, that runs
// after its fields are read, to check or derive things. A class with a form of its own has `void Read(const Reader&)`
// and `Json Write() const` instead. Anything else gets a specialisation of `Codec`.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Range.h"
#include "engine/data/Describe.h"
#include "engine/data/Reader.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <optional>

namespace Engine {

template <class T>
struct Codec;

/// Fields that the data leaves out keep their values. What the data does hold replaces lists, maps and nested objects
/// whole.
template <class T>
void ReadInto(const Reader& reader, T& value) {
    Codec<T>::Read(reader, value);
}

template <class T>
T Read(const Reader& reader) {
    T value{};
    ReadInto(reader, value);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Reads stored or received data. Throws `DataError`.
template <class T>
T FromJson(const Json& json) {
    return Read<T>(Reader{json, ReadContext{}});
}

/// Reads data that we wrote by hand. Throws `DataError`.
template <class T>
T FromAuthoredJson(const Json& json) {
    return Read<T>(Reader{json, ReadContext{.isAuthored = true}});
}

template <class T>
std::string Serialize(const T& value) {
    return ToJsonText(ToJson(value));
}

template <class T>
T Deserialize(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

template <class T>
concept HasOwnForm = requires(T value, const Reader& reader) { value.Read(reader); };

template <HasOwnForm T>
struct Codec<T> {
    static void Read(const Reader& reader, T& value) { value.Read(reader); }
    static Json Write(const T& value) { return value.Write(); }
};

/// Reads one field. Stored data may say null for text, a list or an object, which then reads as an empty one.
template <class Field>
void ReadField(const Reader& reader, Field& field) {
    if constexpr (Described<Field> && std::is_move_assignable_v<Field>) {
        // Authored data refines the default that the class gave the field.
        if (!reader.GetContext().isAuthored)
            field = Field{};
    }
    if constexpr (std::is_class_v<Field> && std::is_move_assignable_v<Field>) {
        if (reader.IsNull()) {
            field = Field{};
            return;
        }
    }
    ReadInto(reader, field);
}

/// Reads a class by its described fields; a `Read` of its own can fall back on this.
template <Described T>
void ReadFields(const Reader& reader, T& value) {
    reader.ForEachMember([&](std::string_view key, const Reader& member) {
        bool isKnown = false;
        ForEachField<T>([&](std::string_view name, auto field) {
            if (!isKnown && (key == name || key == WithoutUnderscore(name))) {
                isKnown = true;
                ReadField(member, value.*field);
            }
        });
        if (!isKnown && member.GetContext().isAuthored)
            member.Fail("unknown field");
    });
    if constexpr (requires { value.OnRead(reader); })
        value.OnRead(reader);
}

template <Described T>
Json WriteFields(const T& value) {
    Json json = Json::object();
    ForEachField<T>([&](std::string_view name, auto field) { json[std::string{name}] = ToJson(value.*field); });
    return json;
}

template <Described T>
    requires(!HasOwnForm<T>)
struct Codec<T> {
    static void Read(const Reader& reader, T& value) { ReadFields(reader, value); }
    static Json Write(const T& value) { return WriteFields(value); }
};

template <>
struct Codec<Json> {
    static void Read(const Reader& reader, Json& value) { value = reader.GetJson(); }
    static Json Write(const Json& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(const Reader& reader, bool& value) { value = reader.AsBool(); }
    static Json Write(bool value) { return value; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const Reader& reader, T& value) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(std::uint64_t))
            value = reader.AsUnsigned();
        else
            value = static_cast<T>(reader.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T value) { return value; }
};

template <>
struct Codec<double> {
    static void Read(const Reader& reader, double& value) { value = reader.AsNumber(); }
    static Json Write(double value) { return value; }
};

template <>
struct Codec<float> {
    static void Read(const Reader& reader, float& value);
    /// 0.1f is written as 0.1, not as the double that it widens to.
    static Json Write(float value);
};

template <>
struct Codec<std::string> {
    static void Read(const Reader& reader, std::string& value) { value = reader.AsText(); }
    static Json Write(const std::string& value) { return value; }
};

/// Written as its number; read from its number or its name, either of them one that the enum lists.
template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    using Number = std::underlying_type_t<Enum>;

    static void Read(const Reader& reader, Enum& value) {
        if constexpr (DescribedEnum<Enum>) {
            if (reader.GetJson().is_string()) {
                const auto named = EnumFromName<Enum>(reader.AsText());
                if (!named)
                    reader.Fail(fmt::format("unknown value '{}'", reader.AsText()));
                value = *named;
                return;
            }
        }
        const auto read = static_cast<Enum>(Engine::Read<Number>(reader));
        if constexpr (DescribedEnum<Enum>) {
            if (!IsEnumerator(read))
                reader.Fail(fmt::format("unknown value {}", static_cast<Number>(read)));
        }
        value = read;
    }
    static Json Write(Enum value) { return static_cast<Number>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value) {
        if (std::is_same_v<T, std::string> ? reader.IsNull() : reader.IsNothing())
            value.reset();
        else
            ReadInto(reader, value.emplace());
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json{}; }
};

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
concept ListLike = !MapLike<T> && !HasOwnForm<T> && !Described<T> && requires(T list) {
    list.clear();
    list.insert(list.end(), std::declval<typename T::value_type>());
};

template <class List>
Json WriteElements(const List& list) {
    Json json = Json::array();
    for (const typename List::value_type& element : list)
        json.push_back(ToJson(element));
    return json;
}

template <ListLike List>
struct Codec<List> {
    static void Read(const Reader& reader, List& list) {
        list.clear();
        reader.ForEachElement(
            [&](const Reader& element) { list.insert(list.end(), Engine::Read<typename List::value_type>(element)); });
    }
    static Json Write(const List& list) { return WriteElements(list); }
};

/// An object whose keys are the map's keys as text: an enum by its name, an asset by its name.
template <MapLike Map>
    requires(!HasOwnForm<Map> && !Described<Map>)
struct Codec<Map> {
    using Key = typename Map::key_type;

    static void Read(const Reader& reader, Map& map) {
        map.clear();
        reader.ForEachMember([&](std::string_view key, const Reader& member) {
            const bool isNumber = std::is_integral_v<Key> || (std::is_enum_v<Key> && !DescribedEnum<Key>);
            const Json keyValue = isNumber ? Json::parse(key, nullptr, false) : Json(key);
            ReadField(member, map[Engine::Read<Key>(member.With(keyValue))]);
        });
    }

    static Json Write(const Map& map) {
        Json json = Json::object();
        for (const auto& [key, value] : map)
            json[WriteKey(key)] = ToJson(value);
        return json;
    }

    static std::string WriteKey(const Key& key) {
        if constexpr (DescribedEnum<Key>)
            return EnumName(key);
        const Json value = ToJson(key);
        return value.is_string() ? value.get<std::string>() : ToJsonText(value);
    }
};

/// Exactly `Count` elements, or one number that stands for all of them. Numbers may also come as `{"x": 1, "y": 2}`,
/// the way the backend sends vectors and ranges.
template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(const Reader& reader, std::array<T, Count>& values) {
        if (std::is_arithmetic_v<T> && reader.GetJson().is_object())
            return ReadAxes(reader, values);
        auto list = reader.GetJson().is_number() ? std::vector<T>{Engine::Read<T>(reader)}
                                                 : Engine::Read<std::vector<T>>(reader);
        if (std::is_arithmetic_v<T> && list.size() == 1)
            list.resize(Count, T{list.front()});
        if (list.size() != Count)
            reader.Fail(fmt::format("expected {} values", Count));
        std::ranges::move(list, values.begin());
    }
    static Json Write(const std::array<T, Count>& values) { return WriteElements(values); }

    static void ReadAxes(const Reader& reader, std::array<T, Count>& values) {
        reader.ForEachMember([&](std::string_view key, const Reader& member) {
            if (const auto axis = std::string_view{"xyzw"}.find(key); key.size() == 1 && axis < Count)
                ReadInto(member, values[axis]);
            else if (member.GetContext().isAuthored)
                member.Fail("unknown field");
        });
    }
};

template <glm::length_t Length, class T>
struct Codec<glm::vec<Length, T>> {
    static void Read(const Reader& reader, glm::vec<Length, T>& vector) {
        std::ranges::copy(Engine::Read<std::array<T, Length>>(reader), &vector.x);
    }
    static Json Write(const glm::vec<Length, T>& vector) {
        std::array<T, Length> values{};
        std::copy_n(&vector.x, Length, values.begin());
        return ToJson(values);
    }
};

template <class T>
struct Codec<Range<T>> {
    static void Read(const Reader& reader, Range<T>& range) {
        const auto [min, max] = Engine::Read<std::array<T, 2>>(reader);
        range = {min, max};
    }
    static Json Write(const Range<T>& range) { return ToJson(std::array{range.min, range.max}); }
};

/// Three Euler angles in degrees.
template <>
struct Codec<Quat> {
    static void Read(const Reader& reader, Quat& rotation);
    static Json Write(Quat rotation);
};

/// "#rrggbb" and its kin, or the name of one of the theme's colours. Either may be followed by an opacity: "ink 0.5".
template <>
struct Codec<Color> {
    static void Read(const Reader& reader, Color& color);
    static Json Write(Color color) { return color.ToHex(); }
};

} // namespace Engine
