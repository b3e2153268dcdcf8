#pragma once

#include "engine/Prelude.h"

namespace Halyx {

/// The client library's log: `Logger{"Session"}.Info(...)`. A server that is away or says no is a warning, since the
/// game is made to carry on without one; errors are for what should never happen.
struct Logger {
    std::string_view tag;

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Log::Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Log::Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Log::Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    void Write(Log::Severity severity, std::string_view message) const {
        Log::Write(severity, fmt::format("[Halyx/{}]: {}", tag, message));
    }
};

} // namespace Halyx
