/*
 * Declares the service that joins three independent sources: the bridge's token, the bridge's
 * notifications and the session provider's login. The handlers only fill the private fields, and
 * FollowSession compares those with the current session to decide what to send. `_session` and
 * `_pushNotifications` are replaced together there.
 */
#pragma once

#include "backend/library/push/PushNotifications.h"
#include "backend/session/ISessionProvider.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/container/SignalBus.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/push/IPushNotificationProvider.h"
#include "framework/push/RemoteNotificationService.h"
#include "framework/push/native/QelmoNotifications.h"

namespace VornGames::Framework::Push {

/// Registers the device for push messages, and reports those that the player taps. The platform's token, taps and the
/// login come in any order: each is held until the backend can be told, and each new session is told again.
class PushNotificationService : public Object,
                                public IPushNotificationProvider,
                                public IPushNotificationServiceInitializer {
public:
    PushNotificationService(Ref<SignalBus> signalBus, Ref<Configs::VornFrameworkConfigs> configs,
                            Ref<VornHalyx::ISessionProvider> sessionProvider,
                            Ref<IRemoteNotificationService> remoteNotifications,
                            Ref<Common::IDebugAdapter> debugAdapter, Ref<QelmoNotifications> bridge);

    // True as soon as the handlers have been given to the bridge, which may be before a token
    // arrives.
    bool IsReady() const override { return _isRegistered; }
    Task<> InitAsync() override;

    void RefreshRegistration() override;
    void RegisterDevice(Callback<> onSuccess, Callback<> onFailure) override;
    void UnregisterDevice(Callback<> onSuccess, Callback<> onFailure) override;

protected:
    void OnMade() override;

private:
    struct Token {
        std::string text;
        // Whether the player allowed notifications when this token was delivered.
        bool isEnabled = false;
    };

    // A tapped message together with its raw payload, which is kept for the log line written once
    // the backend has accepted the tap.
    struct Tap {
        IRemoteNotificationService::Message notification;
        std::string payload;
    };

    using Request = void (Halyx::PushNotifications::*)(Callback<>, Halyx::PushNotifications::ErrorCallback);

    void OnTokenReady(const std::string& token, bool isEnabled);
    void OnNotification(const std::string& payload);
    void OnError(QelmoNotifications::ErrorType type, const std::string& message);

    void FollowSession();
    void SendRegistration(bool isWanted);
    void Send(Request request, std::string_view what, const Callback<>& onSuccess, const Callback<>& onFailure);
    void ReportTap(const Tap& tap);

    Ref<SignalBus> _signalBus;
    Ref<Configs::VornFrameworkConfigs> _configs;
    Ref<VornHalyx::ISessionProvider> _sessionProvider;
    Ref<IRemoteNotificationService> _remoteNotifications;
    Ref<Common::IDebugAdapter> _debugAdapter;
    Ref<QelmoNotifications> _bridge;

    // Keeps InitAsync from registering the handlers twice.
    bool _isRegistered = false;
    // Empty until the platform delivers a token that is not blank; until then FollowSession does
    // nothing.
    std::optional<Token> _token;
    // In order of arrival. Filled by OnNotification and emptied by FollowSession.
    std::vector<Tap> _heldTaps;
    /// The one that `_pushNotifications` was made for.
    Ref<Halyx::Session> _session;
    // Null until there have been both a token and a session. It is bound to the two it was made
    // with, so a change in either calls for a new one.
    Owned<Halyx::PushNotifications> _pushNotifications;
};

} // namespace VornGames::Framework::Push
