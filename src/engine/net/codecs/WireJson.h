#pragma once

#include "engine/net/codecs/CodecError.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

/// JSON that comes from, or goes to, someone we do not trust.
namespace WireJson {

/// Throws `CodecError`, also for nesting that would overflow the stack and objects that would take seconds to build.
Json Parse(std::string_view text);
/// As `Parse`, and the document has to be an object.
Json ParseObject(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced rather than refused.
std::string Write(const Json& value);

/// The member `key`; null when there is none, or `object` is not an object.
const Json& Member(const Json& object, const std::string& key);
/// The elements of the member `key`; none when it is missing or null. Throws `CodecError` when it is no array.
const Json::array_t& Elements(const Json& object, const std::string& key);
/// The member `key`, or empty when it is missing or null. Throws `CodecError` when it is of another type.
std::string Text(const Json& object, const std::string& key);
/// As `Text`. Numbers beyond what a double holds exactly are refused too, so sums and differences cannot overflow.
std::int64_t Integer(const Json& object, const std::string& key, std::int64_t fallback = 0);
bool Flag(const Json& object, const std::string& key);

} // namespace WireJson
} // namespace Engine
