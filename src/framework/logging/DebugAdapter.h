/*
 * Forwards each call of the log interface unchanged to the matching `VornLog` function and keeps
 * no state of its own.
 */
#pragma once

#include "framework/logging/IDebugAdapter.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::Common {

/// Writes to `VornLog`, whose level it sets when it is made.
class DebugAdapter : public Object, public IDebugAdapter {
public:
    // `VornLog` starts out letting errors through, so making an adapter is also what silences it.
    explicit DebugAdapter(const Ref<VornFrameworkSettings>& settings) { VornLog::SetLogLevel(settings->LogLevel); }

    void Log(std::string_view tag, std::string_view message) override { VornLog::Log(tag, message); }
    void LogWarning(std::string_view tag, std::string_view message) override { VornLog::LogWarning(tag, message); }
    void LogError(std::string_view tag, std::string_view message) override { VornLog::LogError(tag, message); }
};

} // namespace VornGames::Framework::Common
