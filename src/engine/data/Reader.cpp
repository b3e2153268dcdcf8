/*
 * Reads one JSON value at a time as a C++ type, and throws `DataError` with the path to that value
 * when its form does not fit. A reader only points at its value, context and parent, so it is good
 * only while they live. The two ForEach methods make a child reader for each visit, and `Fail`
 * climbs the parents to build the path. Authored text gets extra readings: as a flag, a number, a
 * list of words or packed JSON.
 */
#include "engine/data/Reader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> ParseWhole(const Json& value) {
    const auto& text = value.get_ref<const std::string&>();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12" gives 12, while "12px", " 12" and a value too
    // large for the type give nothing.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

Json SplitWords(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n";
    Json words = Json::array();
    for (auto begin = text.find_first_not_of(Spaces); begin != std::string_view::npos;) {
        // For the last word `end` is npos: `substr` then takes the rest, and the next search finds
        // nothing, which ends the loop.
        const auto end = text.find_first_of(Spaces, begin);
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(Spaces, end);
    }
    return words;
}

} // namespace

Reader::Reader(const Json& value, const ReadContext& context, std::string_view key)
    : _value(&value), _context(&context), _key(key) {}

Reader::Reader(const Json& value, const Reader& parent, std::string_view key)
    : _value(&value), _context(parent._context), _parent(&parent), _key(key) {}

bool Reader::IsNothing() const {
    return IsNull() || (IsAuthoredText() && _value->get_ref<const std::string&>().empty());
}

bool Reader::AsBool() const {
    if (_value->is_boolean())
        return _value->get<bool>();
    if (IsAuthoredText() && (AsText() == "true" || AsText() == "false"))
        return AsText() == "true";
    Fail("expected true or false");
}

std::int64_t Reader::AsInteger(std::int64_t min, std::int64_t max) const {
    constexpr double LargestExact = 9007199254740992.0;
    std::optional<std::int64_t> number;
    if (_value->is_number_unsigned()) {
        if (std::in_range<std::int64_t>(_value->get<std::uint64_t>()))
            number = _value->get<std::int64_t>();
    } else if (_value->is_number_integer()) {
        number = _value->get<std::int64_t>();
    } else if (_value->is_number_float()) {
        // Up to 2^53 a double holds every whole number exactly. So 3.0 gives 3, while 3.5, an
        // infinity or anything larger leaves `number` empty.
        if (const auto real = _value->get<double>(); std::trunc(real) == real && std::abs(real) <= LargestExact)
            number = static_cast<std::int64_t>(real);
    } else if (IsAuthoredText()) {
        number = ParseWhole<std::int64_t>(*_value);
    }
    if (!number)
        Fail("expected a whole number");
    if (*number < min || *number > max)
        Fail(fmt::format("{} is out of range", *number));
    return *number;
}

std::uint64_t Reader::AsUnsigned() const {
    // Only a JSON unsigned number can exceed the signed 64-bit maximum here; everything else keeps
    // to the limits of `AsInteger`.
    if (_value->is_number_unsigned())
        return _value->get<std::uint64_t>();
    return static_cast<std::uint64_t>(AsInteger(0, std::numeric_limits<std::int64_t>::max()));
}

double Reader::AsNumber() const {
    if (_value->is_number())
        return _value->get<double>();
    if (_value->is_string()) {
        // JSON has no other way than text to store an infinity.
        const auto number = ParseWhole<double>(*_value);
        // In stored or received data "inf" passes but "1.5" fails, because a finite number there
        // must be a JSON number.
        if (number && (_context->isAuthored || !std::isfinite(*number)))
            return *number;
    }
    Fail("expected a number");
}

std::string Reader::AsText() const {
    if (!_value->is_string())
        Fail("expected text");
    return _value->get<std::string>();
}

void Reader::ForEachElement(const std::function<void(const Reader&)>& visit) const {
    // The unpacked or split list is a temporary that dies with this statement, so no element
    // reader may be kept after `visit` returns. `With` keeps the key and parent, so a bad second
    // word of `size` is still reported at size, 1.
    if (IsAuthoredText())
        return With(IsPacked() ? Unpack() : SplitWords(AsText())).ForEachElement(visit);
    if (!_value->is_array())
        Fail("expected a list");
    for (std::size_t i = 0; i < _value->size(); ++i)
        visit(Reader{(*_value)[i], *this, std::to_string(i)});
}

void Reader::ForEachMember(const std::function<void(std::string_view, const Reader&)>& visit) const {
    if (IsPacked())
        return With(Unpack()).ForEachMember(visit);
    if (!_value->is_object())
        Fail("expected an object");
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>())
        visit(key, Reader{value, *this, key});
}

Reader Reader::With(const Json& other) const {
    Reader reader = *this;
    reader._value = &other;
    return reader;
}

Json Reader::Unpack() const {
    if (!IsPacked())
        return *_value;
    try {
        return ParseJson(AsText());
    } catch (const DataError& error) {
        Fail(error.what());
    }
}

void Reader::Fail(const std::string& problem) const {
    JsonPath path;
    // Goes from the leaf up and puts each key in front: element 2 of `items` gives items, 2. A
    // root without a key adds nothing.
    for (const Reader* reader = this; reader; reader = reader->_parent) {
        if (!reader->_key.empty())
            path.emplace(path.begin(), reader->_key);
    }
    throw DataError{problem, std::move(path)};
}

bool Reader::IsPacked() const {
    if (!IsAuthoredText())
        return false;
    const auto& text = _value->get_ref<const std::string&>();
    return text.starts_with('[') || text.starts_with('{');
}

} // namespace Engine
