#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The flags of a program: reads them, and describes them for `--help`.
class CommandLine {
public:
    /// The arguments make no sense. The message is one line.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Reads a flag's value, or throws `Error` with what it should have been.
    using ValueReader = std::function<void(const std::string&)>;

    void AddSwitch(std::string name, std::string help, bool& isGiven);
    /// Given as `--name value` or `--name=value`.
    void AddValue(std::string name, std::string valueName, std::string help, ValueReader read);

    /// Takes the arguments after the program's name, and returns those that are not flags. Throws `Error`.
    std::vector<std::string> Parse(std::span<const char* const> arguments) const;
    /// One line a flag.
    std::string Describe() const;

    static std::int64_t ReadInteger(std::string_view text, std::int64_t least, std::int64_t most);
    /// "540x960".
    static Vec2i ReadSize(std::string_view text);
    /// The address of a server that is safe to talk to.
    static std::string ReadUrl(const std::string& text);

private:
    struct Flag {
        std::string name;
        /// Empty for a switch.
        std::string valueName;
        std::string help;
        ValueReader read;
    };

    const Flag& Find(std::string_view name) const;

    std::vector<Flag> _flags;
};

} // namespace Engine
