#pragma once

#include "framework/analytics/sinks/IAppServices.h"

#include <deque>

namespace Standins {

/// A crash reporter that writes each exception, with the keys and last log lines of that moment, to the outbox
/// "crashes".
class LocalCrashReporter : public Object, public VornGames::Framework::Analytics::ICrashReporter {
public:
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void SetUserId(const std::string& id) override { _userId = id; }
    void SetCustomKey(const std::string& key, const std::string& value) override { _keys.Set(key, value); }
    void Log(const std::string& message) override;
    void LogException(const std::exception& exception) override;

private:
    std::string _userId;
    OrderedMap<std::string, std::string> _keys;
    std::deque<std::string> _lines;
    bool _isCollecting = false;
};

} // namespace Standins
