/*
 * Carries the device's push token and the player's taps to the backend. InitAsync hands three
 * handlers to the bridge, and what arrives through them is stored in `_token` and `_heldTaps`
 * instead of being sent at once. FollowSession runs on the Update phase and does the sending when
 * there is both a token and a session, building `_pushNotifications` for that pair. Registration
 * requests made from outside pass through the same Send, which refuses them until that client
 * exists.
 */
#include "framework/push/PushNotificationService.h"

#include "engine/runtime/FrameLoop.h"

namespace VornGames::Framework::Push {
namespace {

constexpr std::string_view TAG = "PushNotificationService";

} // namespace

PushNotificationService::PushNotificationService(Ref<SignalBus> signalBus, Ref<Configs::VornFrameworkConfigs> configs,
                                                 Ref<VornHalyx::ISessionProvider> sessionProvider,
                                                 Ref<IRemoteNotificationService> remoteNotifications,
                                                 Ref<Common::IDebugAdapter> debugAdapter,
                                                 Ref<QelmoNotifications> bridge)
    : _signalBus(std::move(signalBus)),
      _configs(std::move(configs)),
      _sessionProvider(std::move(sessionProvider)),
      _remoteNotifications(std::move(remoteNotifications)),
      _debugAdapter(std::move(debugAdapter)),
      _bridge(std::move(bridge)) {}

void PushNotificationService::OnMade() {
    FrameLoop::On(Phase::Update).Subscribe(this, &PushNotificationService::FollowSession);
}

// When the configuration turns notifications off, nothing is registered and `_isRegistered` stays
// false, so a later call can still register. After a registration, further calls do nothing.
Task<> PushNotificationService::InitAsync() {
    if (!_configs->GetData().isNotificationsEnabled) {
        _debugAdapter->Log(TAG, "Notifications are disabled.");
    } else if (!_isRegistered) {
        _debugAdapter->Log(TAG, "Initializing...");
        _bridge->Register({.onTokenReceived = {this, &PushNotificationService::OnTokenReady},
                           .onNotification = {this, &PushNotificationService::OnNotification},
                           .onError = {this, &PushNotificationService::OnError}});
        _isRegistered = true;
    }
    co_return;
}

void PushNotificationService::OnTokenReady(const std::string& token, bool isEnabled) {
    _debugAdapter->Log(TAG, "Token received.");
    // An empty token is ignored, and one received earlier stays in use.
    if (token.empty())
        return;
    _token = {token, isEnabled};
    // Forgetting the session makes FollowSession see a change on its next run, so the client is
    // rebuilt with the new token and the device registered again, even though the login is the
    // same.
    _session = nullptr;
}

void PushNotificationService::OnNotification(const std::string& payload) {
    _debugAdapter->Log(TAG, "Notification received:\n" + payload);
    const auto notification = _remoteNotifications->ProcessNotification(payload);
    // An unreadable payload gives null. A message that was not tapped goes no further here, and
    // stays with `_remoteNotifications`.
    if (notification && notification->IsClicked)
        _heldTaps.push_back({notification, payload});
}

void PushNotificationService::OnError(QelmoNotifications::ErrorType type, const std::string& message) {
    _debugAdapter->LogWarning(TAG, fmt::format("Error (type={0}): {1}", EnumName(type), message));
}

void PushNotificationService::FollowSession() {
    // Without a token the provider is not even asked. Past the check below, `_token` therefore
    // holds a value and may be dereferenced.
    const Ref<VornHalyx::ISessionAdapter> adapter = _token ? _sessionProvider->TryGet() : nullptr;
    if (!adapter)
        return;
    if (adapter->GetAdaptee() != _session) {
        _session = adapter->GetAdaptee();
        _pushNotifications = Make<Halyx::PushNotifications>(_session, _token->text);
        // The device is registered only if both the player's permission, as it came with the
        // token, and the configuration allow it. Otherwise the backend is told to unregister it.
        SendRegistration(_token->isEnabled && _configs->GetData().isNotificationsEnabled);
    }
    // The list is emptied before the first report, so each tap is reported once, and one that
    // arrives during the loop waits in the new list for the next run.
    for (const Tap& tap : std::exchange(_heldTaps, {}))
        ReportTap(tap);
}

// With a client in place this sends the current wish again. With a session but no client, the
// token is still missing, so it falls back to InitAsync, which registers with the bridge if that
// has not been done.
void PushNotificationService::RefreshRegistration() {
    _debugAdapter->Log(TAG, "Refreshing registration...");
    if (!_sessionProvider->IsReady())
        _debugAdapter->LogWarning(TAG, "Session is not initialized, cannot refresh push notifications");
    else if (_pushNotifications)
        SendRegistration(_configs->GetData().isNotificationsEnabled);
    else
        InitAsync().Forget();
}

void PushNotificationService::SendRegistration(bool isWanted) {
    if (isWanted)
        RegisterDevice({}, {});
    else
        UnregisterDevice({}, {});
}

void PushNotificationService::RegisterDevice(Callback<> onSuccess, Callback<> onFailure) {
    // Asks the platform afresh instead of using the flag stored with the token, so a permission
    // changed since then counts. If the player has refused, an unregistration is sent, and
    // `onSuccess` runs when that succeeds.
    const bool isAllowed = _bridge->AreRemoteNotificationsEnabled();
    Send(isAllowed ? &Halyx::PushNotifications::RegisterDevice : &Halyx::PushNotifications::UnregisterDevice,
         "registration", onSuccess, onFailure);
}

void PushNotificationService::UnregisterDevice(Callback<> onSuccess, Callback<> onFailure) {
    Send(&Halyx::PushNotifications::UnregisterDevice, "unregistration", onSuccess, onFailure);
}

// `what` is kept as a view until the reply comes, so it must outlive the request; the callers here
// pass string literals.
void PushNotificationService::Send(Request request, std::string_view what, const Callback<>& onSuccess,
                                   const Callback<>& onFailure) {
    if (!_pushNotifications) {
        _debugAdapter->LogWarning(TAG, fmt::format("Device {} needs a token and a session.", what));
        onFailure();
        return;
    }
    // Copies both the callback and `what`, since the reply may come after Send has returned and
    // its parameters are gone.
    const auto succeed = [=, this] {
        _debugAdapter->Log(TAG, fmt::format("Device {} succeeded.", what));
        onSuccess();
    };
    const auto fail = [=, this](int code, const std::string& message) {
        _debugAdapter->LogError(TAG, fmt::format("Device {} error (code={}): {}", what, code, message));
        onFailure();
    };
    std::invoke(request, *_pushNotifications, Callback<>{this, succeed},
                Halyx::PushNotifications::ErrorCallback{this, fail});
}

void PushNotificationService::ReportTap(const Tap& tap) {
    const std::string campaignId = tap.notification->CampaignId;
    // Holds its own copy of the tap, because the list that ReportTap is called from is destroyed
    // after the loop. The signal is fired only when the backend has accepted the report.
    const auto announce = [=, this] {
        _debugAdapter->Log(TAG, fmt::format("Notification clicked: {} \n Payload: {}", campaignId, tap.payload));
        _signalBus->Fire(NotificationClickedSignal{campaignId, tap.notification});
    };
    const auto fail = [this](int code, const std::string& message) {
        _debugAdapter->LogError(TAG, fmt::format("Failed to send notification clicked (code={0}): {1}", code, message));
    };
    // An exception is turned into an ordinary failure. If it escaped, it would end the loop in
    // FollowSession, and the taps after this one, already taken off the list, would be lost.
    try {
        _pushNotifications->NotificationClicked(campaignId, {this, announce}, {this, fail});
    } catch (const std::exception& error) {
        constexpr int BadRequest = 400;
        fail(BadRequest, error.what());
    }
}

} // namespace VornGames::Framework::Push
