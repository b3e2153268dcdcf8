#pragma once

#include <functional>
#include <string>

namespace VornGames::Framework::Push {

/// The platform's push messaging.
class IMessagingAdapter {
public:
    /// It may be called on any thread.
    struct Listener {
        /// `isEnabled` is whether the player allows notifications.
        std::function<void(std::string token, bool isEnabled)> onTokenReceived;
        std::function<void(std::string message)> onRegistrationFailed;
        std::function<void(std::string payload)> onNotification;
    };

    virtual ~IMessagingAdapter() = default;

    virtual void Connect(Listener listener) = 0;
    virtual void Disconnect() = 0;
    /// Has it report the message, if any, whose tap brought the game to the front.
    virtual void CheckForClickedMessage() = 0;
    virtual bool AreRemoteNotificationsEnabled() const = 0;
};

} // namespace VornGames::Framework::Push
