#pragma once

#include "framework/notifications/IGameNotification.h"

namespace VornGames::Framework::Notification {

/// A kind of notification, which the player can switch on and off in the system's settings.
struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    /// Whether it gets past "do not disturb".
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;

    DESCRIBE(GameNotificationChannel, (), Id, Name, Description, ShowsBadge, ShowLights, Vibrates, HighPriority, Style,
             Privacy, VibrationPattern)
};

/// The system's side of local notifications.
class IGameNotificationsPlatform {
public:
    /// One has come due while the game runs.
    Event<const IGameNotification&> NotificationReceived;

    virtual ~IGameNotificationsPlatform() = default;

    /// Notifications go out on the first.
    virtual void RegisterChannel(const GameNotificationChannel& channel) = 0;
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    /// Gives it an `Id` if it has none. Throws `std::invalid_argument` for one that this platform did not create.
    virtual void ScheduleNotification(IGameNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The one that the game was opened from, or null.
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
};

} // namespace VornGames::Framework::Notification
