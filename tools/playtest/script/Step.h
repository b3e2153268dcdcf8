#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Playtest {

/// A step cannot be understood or did not come true. Whoever runs the step adds its place in the script.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Argument {
    std::string text;
    bool isQuoted = false;
};

/// One line of a script.
struct Step {
    /// "file:line".
    std::string place;
    std::string name;
    std::vector<Argument> arguments;

    const std::string& GetText(std::size_t index) const { return arguments.at(index).text; }
    /// Throws `Failure` unless the argument is a number within the bounds.
    double GetNumber(std::size_t index, double least, double most) const;
    double GetSeconds(std::size_t index) const;
    /// Whether the argument is the first of two words. Throws `Failure` when it is neither.
    bool GetSwitch(std::size_t index, std::string_view on, std::string_view off) const;
};

} // namespace Playtest
