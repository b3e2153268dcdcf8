#pragma once

#include "backend/library/analytics/EventLog.h"
#include "backend/library/core/AsyncService.h"

namespace Halyx {

/// Collects events and posts them in batches: often just after the game comes to the front, then once a minute. What
/// has not been confirmed is kept on disk for the next instance. There is one instance at a time.
class Analytics : public AsyncService {
public:
    /// `Log` on the instance that is running, if there is one.
    static void LogStatic(const std::string& eventName, const Json& parameters = Json::object());

    explicit Analytics(Ref<Session> session);

    /// `parameters` is an object.
    void Log(const std::string& eventName, const Json& parameters = Json::object());
    void LogPostInstallEvent(const std::string& eventName);

protected:
    void OnMade() override;
    void OnDispose() override;

private:
    void OnFocusChanged(bool hasFocus);
    void Activate();
    void Suspend();
    void ScheduleSend();
    void Update();
    void SendEvents();
    void OnSendFailed(int status, const std::string& reason);

    EventLog _eventLog;
    EventLog::Credentials _credentials;
    double _activeSince = 0;
    double _nextSendTime = 0;
    bool _isSending = false;
};

} // namespace Halyx
