#pragma once

#include <stdexcept>
#include <string>

namespace Halyx {

class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(const std::string& typeName) : std::logic_error(typeName + " was disposed!") {}
};

/// Throws `std::invalid_argument`, naming the argument, when a callback or reference is absent.
template <class Argument>
const Argument& Require(const Argument& argument, const char* name) {
    if (!argument)
        throw std::invalid_argument(name);
    return argument;
}

} // namespace Halyx
