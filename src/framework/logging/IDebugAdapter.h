#pragma once

#include <string_view>

namespace VornGames::Framework::Common {

/// The framework's log as a service of the container.
class IDebugAdapter {
public:
    virtual ~IDebugAdapter() = default;
    virtual void Log(std::string_view tag, std::string_view message) = 0;
    virtual void LogWarning(std::string_view tag, std::string_view message) = 0;
    virtual void LogError(std::string_view tag, std::string_view message) = 0;
};

} // namespace VornGames::Framework::Common
