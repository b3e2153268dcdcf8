/*
 * Parses JSON with comments allowed, writes it back as compact text, and finds the line that a
 * path points to. Parsing checks the nesting first and turns the library's exceptions into
 * DataError. Finding a line parses the text again with a callback that tracks the current path,
 * since parsed values do not record where they stood.
 */
#include "engine/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Engine {
namespace {

// The 64th open bracket is accepted and the 65th throws.
constexpr int DeepestNesting = 64;

/// Copying and comparing JSON recurse, so hostile nesting has to be refused before it is built.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the escaped character too, so that \" does not end the text. Comments are skipped
        // below for a similar reason: a quote or bracket inside one must not count.
        if (inText && c == '\\')
            ++i;
        else if (c == '"')
            inText = !inText;
        else if (inText)
            continue;
        else if (text.substr(i, 2) == "//")
            i = std::min(text.find_first_of("\r\n", i), text.size());
        else if (text.substr(i, 2) == "/*")
            i = std::min(text.find("*/", i + 2), text.size()) + 1;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > DeepestNesting)
            throw DataError{"nested too deeply"};
    }
}

std::string FormatFloat(double number) {
    if (!std::isfinite(number))
        return std::isnan(number) ? R"("NaN")" : number > 0 ? R"("Infinity")" : R"("-Infinity")";
    std::string text = fmt::format("{}", number);
    // Keeps a whole number a float when it is read back: 1 becomes "1.0", and 1e+20 becomes
    // "1.0e+20".
    if (text.find('.') == std::string::npos)
        text.insert(std::min(text.find('e'), text.size()), ".0");
    return text;
}

void Append(std::string& text, const Json& value) {
    if (value.is_number_float()) {
        text += FormatFloat(value.get<double>());
    } else if (value.is_structured()) {
        text += value.is_object() ? '{' : '[';
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (item != value.begin())
                text += ',';
            if (value.is_object()) {
                // The key becomes a JSON string on the way in, so it is quoted and escaped like
                // any other text. Only objects may be asked for a key.
                Append(text, item.key());
                text += ':';
            }
            Append(text, *item);
        }
        text += value.is_object() ? '}' : ']';
    } else {
        // Invalid UTF-8 is replaced, where the default handler would throw.
        text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

/// Follows the parser through a document, and remembers how far it had read on reaching each step of a path.
class PathFinder {
public:
    // Copies the text but only refers to the path, which must outlive the finder.
    PathFinder(std::string_view text, const JsonPath& path) : _input(std::string{text}), _wanted(path) {}

    std::size_t FindOffset() {
        try {
            const auto follow = [this](int, Json::parse_event_t event, Json& parsed) { return Follow(event, parsed); };
            const Json document = Json::parse(_input, follow, true, true);
            return _offset;
        } catch (const Json::exception&) {
            // On a syntax error, the place where the parser stopped is the answer.
            return GetPosition();
        }
    }

private:
    using Event = Json::parse_event_t;

    std::size_t GetPosition() {
        // Asks the buffer directly, because tellg returns -1 once the stream has failed.
        const std::streamoff read = _input.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        // The parser may have looked one character ahead.
        return static_cast<std::size_t>(std::max<std::streamoff>(read - 1, 0));
    }

    bool Follow(Event event, const Json& parsed) {
        if (event == Event::key) {
            _path.back() = parsed.get<std::string>();
        } else if (event == Event::object_end || event == Event::array_end) {
            _path.pop_back();
            _nextIndex.pop_back();
        } else {
            BeginValue();
            if (event != Event::value) {
                // Opens a level whose step is filled in later, by a key event or by the next array
                // index. Both stacks grow and shrink together.
                _path.emplace_back();
                _nextIndex.push_back(event == Event::array_start ? 0 : -1);
            }
        }
        return true;
    }

    void BeginValue() {
        if (!_nextIndex.empty() && _nextIndex.back() >= 0)
            _path.back() = std::to_string(_nextIndex.back()++);
        // Matches every leading part of the wanted path, so a missing step leaves the offset at
        // its nearest existing parent. For items.1 it moves from the root to items, passes over
        // element 0 and stops at element 1. The size check also keeps the comparison within
        // _wanted.
        if (_path.size() <= _wanted.size() && std::equal(_path.begin(), _path.end(), _wanted.begin()))
            _offset = GetPosition();
    }

    std::istringstream _input;
    const JsonPath& _wanted;
    JsonPath _path;
    /// For each open array; -1 for an object.
    std::vector<int> _nextIndex;
    std::size_t _offset = 0;
};

} // namespace

// The base is built before _path, so the message can still read the path before it is moved: items
// and 1 give "items.1: problem".
DataError::DataError(const std::string& problem, JsonPath path)
    : std::runtime_error(path.empty() ? problem : fmt::format("{}: {}", fmt::join(path, "."), problem)),
      _path(std::move(path)) {}

Json ParseJson(std::string_view text) {
    CheckNesting(text);
    try {
        // The last argument allows comments; PathFinder passes the same, so both accept the same
        // text.
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw DataError{fmt::format("not valid JSON at byte {}", error.byte)};
    } catch (const Json::exception&) {
        throw DataError{"a number is out of range"};
    }
}

std::string ToJsonText(const Json& value) {
    std::string text;
    Append(text, value);
    return text;
}

int FindJsonLine(std::string_view text, const JsonPath& path) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, PathFinder{text, path}.FindOffset()), '\n'));
}

} // namespace Engine
