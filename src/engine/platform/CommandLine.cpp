/*
 * Matches arguments against the registered flags and hands each value to that flag's reader, which
 * stores it wherever its owner wants. Flags must be added before `Parse`, which works from left to
 * right: readers that ran before an error have already had their effect. The static readers turn
 * text into checked values and throw `Error` without naming the flag, since `Parse` puts the name
 * in front.
 */
#include "engine/platform/CommandLine.h"

#include "engine/net/codecs/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {

void CommandLine::AddSwitch(std::string name, std::string help, bool& isGiven) {
    // The reader keeps a reference, so `isGiven` must outlive each call of `Parse`.
    _flags.push_back({std::move(name), {}, std::move(help), [&isGiven](const std::string&) { isGiven = true; }});
}

void CommandLine::AddValue(std::string name, std::string valueName, std::string help, ValueReader read) {
    _flags.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

std::vector<std::string> CommandLine::Parse(std::span<const char* const> arguments) const {
    std::vector<std::string> operands;
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string_view argument = arguments[next++];
        // A lone "-" counts as an operand, not as a flag.
        if (!argument.starts_with('-') || argument == "-") {
            operands.emplace_back(argument);
            continue;
        }

        const std::size_t equals = argument.find('=');
        // Without an equals sign `equals` is `npos`, and `substr` yields the whole argument.
        const Flag& flag = Find(argument.substr(0, equals));
        const bool takesValue = !flag.valueName.empty();
        std::string value;
        if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (takesValue && next < arguments.size())
            value = arguments[next++];
        // Throws in two cases: a value is expected and none or an empty one came, or a switch was
        // given one. The next argument is taken as the value even if it starts with a dash, so
        // "--offset -5" reads "-5".
        if (takesValue == value.empty())
            throw Error(fmt::format("{} takes {}", flag.name, takesValue ? flag.valueName : "no value"));

        try {
            flag.read(value);
        } catch (const Error& error) {
            throw Error(fmt::format("{} {}: {}", flag.name, value, error.what()));
        }
    }
    return operands;
}

std::string CommandLine::Describe() const {
    std::string text;
    for (const Flag& flag : _flags)
        text += fmt::format("  {:<20}{}\n", flag.name + " " + flag.valueName, flag.help);
    return text;
}

std::int64_t CommandLine::ReadInteger(std::string_view text, std::int64_t least, std::int64_t most) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // `from_chars` stops at the first character that does not fit, so "12px" gives 12 with `end`
    // at the "p"; comparing `end` rejects it.
    if (error != std::errc{} || end != text.end() || value < least || value > most)
        throw Error(fmt::format("expected a whole number from {} to {}", least, most));
    return value;
}

Vec2i CommandLine::ReadSize(std::string_view text) {
    constexpr int Least = 100;
    constexpr int Most = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        throw Error("expected a size such as 540x960");
    // Only the first "x" splits, so in "540x960x2" the height reads "960x2" and is refused.
    return {ReadInteger(text.substr(0, cross), Least, Most), ReadInteger(text.substr(cross + 1), Least, Most)};
}

std::string CommandLine::ReadUrl(const std::string& text) {
    if (const std::optional<Url> url = Url::Parse(text); !url || !url->IsSafeToFetch())
        throw Error("expected an https:// address, or an http:// one on this machine");
    return text;
}

const CommandLine::Flag& CommandLine::Find(std::string_view name) const {
    const auto flag = std::ranges::find(_flags, name, &Flag::name);
    if (flag == _flags.end())
        throw Error(fmt::format("unknown option {}", name));
    return *flag;
}

} // namespace Engine
