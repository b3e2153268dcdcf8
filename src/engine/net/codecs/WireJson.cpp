/*
 * Parses JSON under limits on its shape and reads typed members from it. Parse runs CheckShape
 * over the raw text before the parser builds anything, since building is the costly part. The
 * typed readers all go through Member, which makes a missing member and a null one look the same;
 * a value of the wrong type ends in RefuseMember, whose message names the key but not the value.
 */
#include "engine/net/codecs/WireJson.h"

#include <cmath>
#include <vector>

namespace Engine::WireJson {
namespace {

constexpr std::size_t MaxDepth = 64;
constexpr int MaxMembers = 2000; // an ordered object is searched from its start for every member that is added
constexpr double LargestExactInteger = 0x1p53;

void CheckShape(std::string_view text) {
    // One colon count for each open bracket, above a bottom entry that is never popped, so back()
    // is always valid. That entry counts towards MaxDepth too: 63 nested brackets pass and the
    // 64th is refused.
    std::vector<int> memberCounts{0};
    bool isInString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (isInString && c == '\\')
            ++at;
        else if (c == '"')
            isInString = !isInString;
        else if (isInString)
            continue;
        else if (c == '{' || c == '[')
            memberCounts.push_back(0);
        else if ((c == '}' || c == ']') && memberCounts.size() > 1)
            memberCounts.pop_back();
        else if (c == ':')
            ++memberCounts.back();
        if (memberCounts.size() > MaxDepth || memberCounts.back() > MaxMembers)
            throw CodecError("The JSON document is too complex");
    }
}

[[noreturn]] void RefuseMember(const std::string& key, std::string_view expected) {
    throw CodecError("\"" + key + "\" is not " + std::string(expected));
}

} // namespace

Json Parse(std::string_view text) {
    CheckShape(text);
    // The parser's own message quotes the text, which may hold a token.
    Json value = Json::parse(text, nullptr, false);
    // With exceptions turned off, the parser reports a failure as a discarded value.
    if (value.is_discarded())
        throw CodecError("Not valid JSON");
    return value;
}

Json ParseObject(std::string_view text) {
    Json value = Parse(text);
    if (!value.is_object())
        throw CodecError("Not a JSON object");
    return value;
}

std::string Write(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The reference points into object, or to a shared null, so object must outlive it.
const Json& Member(const Json& object, const std::string& key) {
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

const Json::array_t& Elements(const Json& object, const std::string& key) {
    static const Json::array_t none;
    const Json& value = Member(object, key);
    if (!value.is_null() && !value.is_array())
        RefuseMember(key, "an array");
    return value.is_null() ? none : value.get_ref<const Json::array_t&>();
}

std::string Text(const Json& object, const std::string& key) {
    const Json& value = Member(object, key);
    if (!value.is_null() && !value.is_string())
        RefuseMember(key, "a string");
    return value.is_null() ? "" : value.get<std::string>();
}

std::int64_t Integer(const Json& object, const std::string& key, std::int64_t fallback) {
    const Json& value = Member(object, key);
    if (value.is_null())
        return fallback;
    // The range is tested as a double before the conversion, because a value such as 1e300 does
    // not fit the integer. Within the range a fraction is cut off: 1.9 gives 1.
    if (!value.is_number() || std::abs(value.get<double>()) > LargestExactInteger)
        RefuseMember(key, "a usable number");
    return value.get<std::int64_t>();
}

bool Flag(const Json& object, const std::string& key) {
    const Json& value = Member(object, key);
    if (!value.is_null() && !value.is_boolean())
        RefuseMember(key, "true or false");
    // Null does not equal true, so a missing member reads as false.
    return value == true;
}

} // namespace Engine::WireJson
