#pragma once

#include <cstdint>
#include <string>

namespace VornGames::Framework::Configs {

/// A value that came as text. Reading it as what it is not throws `std::invalid_argument`.
struct VornConfigValue {
    std::string StringValue;

    bool GetBooleanValue() const;
    std::int64_t GetLongValue() const;
};

} // namespace VornGames::Framework::Configs
