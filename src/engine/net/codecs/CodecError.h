#pragma once

#include <stdexcept>

namespace Engine {

/// Data that is not what it should be: damaged, cut short, forged or larger than allowed.
/// All codecs take and give bytes as `std::string`, which may hold any byte.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
