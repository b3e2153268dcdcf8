#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// Listens for errors in the log that the script has not allowed.
class ErrorWatch {
public:
    ErrorWatch();

    /// From now on, errors that contain this text.
    void Allow(std::string text);
    /// Throws `Failure` if there has been one.
    void Check();
    /// Whether a warning or an error that contains this text has been logged.
    bool HasHeard(std::string_view text);

private:
    void Hear(Engine::Log::Severity severity, std::string_view message);

    std::mutex _mutex;
    std::vector<std::string> _allowed;
    std::optional<std::string> _firstError;
    /// The first warnings and errors, for `HasHeard`; a run against a broken server can log without end.
    std::vector<std::string> _heard;
    Engine::Log::Listener _listener;
};

} // namespace Playtest
