/*
 * Stamps analytics events with the time and the current credentials, queues them in an event log,
 * and posts them in batches from the frame loop. A shared slot holds the one running instance,
 * through which the static entry point logs. Gaining focus may open a new session and restarts the
 * send timer; losing focus notes the time and saves the queue. Each frame checks whether a send is
 * due, and at most one upload is under way at a time. A successful response removes the uploaded
 * events, while a failure leaves them queued for a later attempt.
 */
#include "backend/library/analytics/Analytics.h"

#include "backend/library/core/Application.h"
#include "backend/library/core/Registry.h"
#include "backend/library/session/Session.h"
#include "engine/platform/device/DeviceInfo.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameLoop.h"

namespace Halyx {
namespace {

constexpr Logger Out{"Analytics"};
constexpr const char* SessionIdKey = "Analytics::Impl.session_id";
constexpr const char* LastActiveKey = "Analytics::Impl.last_active";

// In seconds.
constexpr double EarlyPeriod = 60;
constexpr double EarlySendInterval = 10;
constexpr double SendInterval = 60;
// The time away that ends a session: coming back after exactly 600 seconds continues it, after 601
// a new one starts.
constexpr std::int64_t SessionExpiry = 600;

struct Running : Object {
    Ref<Analytics> instance;
};

// Text that does not begin with a number, empty text included, reads as 0. A last-active time of 0
// lies far more than `SessionExpiry` in the past, so the first activation starts session 1.
std::int64_t ReadNumber(const char* key) {
    return std::atoll(Registry::Get(key).c_str());
}

void NoteActivity() {
    Registry::Set(LastActiveKey, std::to_string(Clock::GetUnixTime()));
}

} // namespace

void Analytics::LogStatic(const std::string& eventName, const Json& parameters) {
    if (const Ref<Analytics> instance = System<Running>().instance)
        instance->Log(eventName, parameters);
}

Analytics::Analytics(Ref<Session> session)
    : AsyncService(std::move(session)), _eventLog(Application::GetDataFolder() / "analytics.bin") {}

// Throws before it touches the slot, so the instance already running stays registered. The
// credentials must be set before the first `Log`, which stamps them on the event.
void Analytics::OnMade() {
    if (System<Running>().instance)
        throw std::logic_error(
            "Running multiple Halyx.Analytics instances is not allowed. Dispose() the previous one first!");
    System<Running>().instance = this;

    _credentials = {GetSession().GetAccessTokenString(), GetSession().GetEncodedAppEnv()};
    // A new token applies to later events only; those already queued keep the one they were logged
    // under.
    GetSession().OnAccessTokenUpdated.Subscribe(this,
                                                [this](const std::string& token) { _credentials.accessToken = token; });
    Engine::Application::Get().OnFocus.Subscribe(this, &Analytics::OnFocusChanged);
    Engine::Application::Get().OnQuit.Subscribe(this, &HalyxService::Dispose);
    FrameLoop::On(Phase::Update).Subscribe(this, &Analytics::Update);

    const DeviceInfo& device = System<DeviceInfo>();
    Log("sdk_system_info", {{"deviceType", device.model},
                            {"os", device.osName},
                            {"osVersion", device.osVersion},
                            {"locale", device.locale}});
    Activate();
}

void Analytics::OnDispose() {
    // An instance that `OnMade` refused must neither clear the slot of the running one nor write
    // its own queue over the file that both use.
    if (System<Running>().instance != this)
        return;
    System<Running>().instance = nullptr;
    // Without focus, the time noted by `Suspend` has to stand, or the time spent in the background
    // would count as activity.
    if (Engine::Application::Get().HasFocus())
        NoteActivity();
    _eventLog.Save();
}

void Analytics::Log(const std::string& eventName, const Json& parameters) {
    ThrowIfDisposed();
    const UtcTime now = Clock::GetUtcNow();
    _eventLog.Add(_credentials, {{"type", eventName},
                                 {"timestamp", now.time_since_epoch().count()},
                                 {"tz", Clock::GetLocalOffset(now).count()},
                                 {"parameters", parameters}});
}

void Analytics::LogPostInstallEvent(const std::string& eventName) {
    Log("attribution_info", {{"event", eventName}});
}

void Analytics::OnFocusChanged(bool hasFocus) {
    if (IsDisposed())
        return;
    if (hasFocus)
        Activate();
    else
        Suspend();
}

void Analytics::Activate() {
    Log("App Comes Foreground");
    // Has to read the old time before `NoteActivity` overwrites it below.
    if (Clock::GetUnixTime() - ReadNumber(LastActiveKey) > SessionExpiry) {
        const std::int64_t sessionId = ReadNumber(SessionIdKey) + 1;
        Registry::Set(SessionIdKey, std::to_string(sessionId));
        Log("session_started", {{"session_id", sessionId}});
    }
    NoteActivity();
    // Must precede `ScheduleSend`, which measures the early period from this moment.
    _activeSince = Clock::GetRealTime();
    ScheduleSend();
}

void Analytics::Suspend() {
    Log("App Goes Background");
    NoteActivity();
    _eventLog.Save();
}

// With activation at 100, a call at 159 plans the next send for 169, and a call at 160 plans it
// for 220.
void Analytics::ScheduleSend() {
    const double now = Clock::GetRealTime();
    _nextSendTime = now + (now - _activeSince < EarlyPeriod ? EarlySendInterval : SendInterval);
}

void Analytics::Update() {
    if (IsDisposed() || _isSending || Clock::GetRealTime() < _nextSendTime)
        return;
    // Planned before the conditions are checked, so an attempt that is skipped or fails waits a
    // whole interval instead of repeating every frame.
    ScheduleSend();
    if (!_eventLog.IsEmpty() && IsSessionAlive() && GetSession().IsInitialized())
        SendEvents();
}

void Analytics::SendEvents() {
    EventLog::Upload upload = _eventLog.PrepareUpload();
    // Only the number is kept for the response, as the body is moved into the request. Events
    // logged in the meantime get higher numbers and so survive `Confirm`.
    const auto onResponse = [this, lastNumber = upload.lastNumber](const HttpResponse& response) {
        if (response.StatusCode / 100 != 2)
            return OnSendFailed(response.StatusCode, response.Body);
        _isSending = false;
        // Confirmed before saving, or the file would still hold the posted events and the next
        // instance would send them again.
        _eventLog.Confirm(lastNumber);
        _eventLog.Save();
        Out.Info("Successfully posted events");
    };
    HttpPost(GetSession(),
             NewRequest("hoarder", "2", "events/player")
                 .SetContent({std::move(upload.gzippedBody), "application/json"})
                 .AddHeader("Content-Encoding", "gzip")
                 .Build(),
             onResponse, std::bind_front(&Analytics::OnSendFailed, this, 0));
    _isSending = true;
}

// Status 0 means that the request failed without a response. The log line shows at most 200
// characters of the reason.
void Analytics::OnSendFailed(int status, const std::string& reason) {
    _isSending = false;
    _eventLog.Save();
    Out.Info("Failed to post events: {:.200} ({})", reason, status);
}

} // namespace Halyx
