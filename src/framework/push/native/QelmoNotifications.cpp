/*
 * Stands between the platform's messaging adapter and one set of handlers. Register connects to
 * the adapter, whose callbacks pass through OnMainThread before they touch any field, so the
 * status, handlers and cached token need no lock. The status goes from Unregistered to Pending on
 * connecting, then to Registered with a token or back to Unregistered on a failure.
 */
#include "framework/push/native/QelmoNotifications.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/MainThread.h"

namespace VornGames::Framework::Push {
namespace {

/// A function that any thread may call, and that calls back on the main one.
template <class... Args>
auto OnMainThread(Callback<Args...> callback) {
    // The arguments are taken by value, so `const std::string&` becomes `std::string`. The posted
    // call may run after the platform's own string is gone.
    return [callback](std::decay_t<Args>... args) { MainThread::Post([=] { callback(args...); }); };
}

} // namespace

void QelmoNotifications::OnMade() {
    Application::Get().OnPause.Subscribe(this, [this](bool paused) {
        // On a return to the foreground, a tap may be what brought the game back, so the adapter
        // is asked to report it.
        if (!paused && _status != Status::Unregistered)
            _adapter->CheckForClickedMessage();
    });
    Application::Get().OnQuit.Subscribe(this, [this] {
        if (_status != Status::Unregistered) {
            Log::Info("Disposing QelmoNotifications service");
            _adapter->Disconnect();
        }
    });
}

void QelmoNotifications::Register(Handlers handlers) {
    if (!handlers.onTokenReceived || !handlers.onNotification || !handlers.onError)
        throw std::invalid_argument{"Push registration needs all three handlers"};
    // The error goes to the new caller's handler; the handlers of the registration under way stay
    // in place.
    if (_status == Status::Pending) {
        handlers.onError(ErrorType::InvalidState, "Wrong state! Registration is pending!");
        return;
    }
    _handlers = std::move(handlers);
    if (_status == Status::Registered)
        _handlers.onTokenReceived(_cachedDeviceToken, _cachedEnabledState);
    else
        Connect();
}

void QelmoNotifications::Connect() {
    _adapter->Connect({
        .onTokenReceived = OnMainThread<const std::string&, bool>({this, &QelmoNotifications::TokenReceived}),
        .onRegistrationFailed = OnMainThread<const std::string&>({this, &QelmoNotifications::RegistrationFailed}),
        .onNotification = OnMainThread<const std::string&>({this, &QelmoNotifications::NotificationReceived}),
    });
    // Set after Connect returns, which counts on the callbacks being posted for later. One that
    // ran inside Connect would have its status overwritten here.
    _status = Status::Pending;
}

void QelmoNotifications::TokenReceived(const std::string& token, bool isEnabled) {
    _status = Status::Registered;
    _cachedDeviceToken = token;
    _cachedEnabledState = isEnabled;
    _handlers.onTokenReceived(token, isEnabled);
}

void QelmoNotifications::RegistrationFailed(const std::string& message) {
    _status = Status::Unregistered;
    // The handlers are cleared before the error is reported, so `onError` may call Register again
    // without its new handlers being wiped afterwards.
    std::exchange(_handlers, {}).onError(ErrorType::SystemError, message);
}

void QelmoNotifications::NotificationReceived(const std::string& payload) {
    _handlers.onNotification(payload);
}

} // namespace VornGames::Framework::Push
