#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

/// The keys and indices that lead from the top of a document to one of its values.
using JsonPath = std::vector<std::string>;

/// Data that is not what it should be.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& problem, JsonPath path = {});

    const JsonPath& GetPath() const { return _path; }

private:
    JsonPath _path;
};

/// Throws `DataError` for anything but JSON of a sane depth. Comments are allowed.
Json ParseJson(std::string_view text);

/// Without spaces. A floating-point number takes the shortest form that reads back the same, and always has a point.
std::string ToJsonText(const Json& value);

/// The line on which a value begins, or the nearest value above it that exists; for broken text, where it breaks.
int FindJsonLine(std::string_view text, const JsonPath& path);

} // namespace Engine
