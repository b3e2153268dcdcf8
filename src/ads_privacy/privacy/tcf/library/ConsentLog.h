#pragma once

#include "engine/Prelude.h"

namespace Qelmo::Halyx::TcfConsent {

/// The consent library's log; `System<ConsentLog>()`. As in the client library, a backend that is away is a warning.
class ConsentLog : public Object {
public:
    /// For `Info` only.
    bool IsEnabled = true;

    static void Info(std::string_view message) {
        if (System<ConsentLog>().IsEnabled)
            Write(Log::Severity::Info, message);
    }
    static void Warn(std::string_view message) { Write(Log::Severity::Warning, message); }
    static void Error(std::string_view message) { Write(Log::Severity::Error, message); }

private:
    static void Write(Log::Severity severity, std::string_view message) {
        Log::Write(severity, fmt::format("[HalyxConsentSDK]: {}", message));
    }
};

} // namespace Qelmo::Halyx::TcfConsent
