#pragma once

#include "engine/Prelude.h"
#include "framework/push/native/IMessagingAdapter.h"

namespace VornGames::Framework::Push {

/// Registers with the platform's push messaging once, and brings what that reports over to the main thread.
class QelmoNotifications : public Object {
public:
    enum class ErrorType { InvalidState, SystemError, AuthorizationDeclined };
    DESCRIBE_NESTED_ENUM(ErrorType, InvalidState, SystemError, AuthorizationDeclined)

    struct Handlers {
        Callback<const std::string&, bool> onTokenReceived;
        Callback<const std::string&> onNotification;
        Callback<ErrorType, const std::string&> onError;
    };

    explicit QelmoNotifications(Ref<IMessagingAdapter> adapter) : _adapter(std::move(adapter)) {}

    /// Once there is a token, this only replaces the handlers and repeats that token to them, inside the call.
    void Register(Handlers handlers);
    bool AreRemoteNotificationsEnabled() const { return _adapter->AreRemoteNotificationsEnabled(); }

protected:
    void OnMade() override;

private:
    enum class Status { Unregistered, Pending, Registered };

    void Connect();
    void TokenReceived(const std::string& token, bool isEnabled);
    void RegistrationFailed(const std::string& message);
    void NotificationReceived(const std::string& payload);

    Ref<IMessagingAdapter> _adapter;
    Handlers _handlers;
    Status _status = Status::Unregistered;
    std::string _cachedDeviceToken;
    bool _cachedEnabledState = false;
};

} // namespace VornGames::Framework::Push
