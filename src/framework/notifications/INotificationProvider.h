#pragma once

#include "framework/notifications/IGameNotification.h"

namespace VornGames::Framework::Notification {

/// Local notifications. They are held back while the game is in front, and handed to the system when it leaves.
class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;

    virtual bool IsReady() const = 0;
    virtual const std::vector<PendingNotification>& GetPendingNotifications() const = 0;
    virtual const std::vector<PendingNotification>& GetQueueNotifications() const = 0;

    /// Whether the player allows notifications.
    virtual Task<bool> RequestAuthorization() = 0;

    /// An empty one to fill in; null before the service has started.
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    /// For its `DeliveryTime`. It has an `Id` once this returns.
    virtual std::optional<PendingNotification>
    ScheduleNotification(std::shared_ptr<IGameNotification> notification) = 0;
    /// For its `AfterTime` after the game next goes to the background.
    virtual PendingNotification RegisterQueueNotification(std::shared_ptr<IGameNotification> notification) = 0;

    virtual void CancelNotification(int id) = 0;
    /// Leaves the queued ones alone.
    virtual void CancelAllNotifications() = 0;
    /// Removes one that is showing.
    virtual void DismissNotification(int id) = 0;
    virtual void DismissAllNotifications() = 0;

    /// The one that the game was opened from, or null.
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

} // namespace VornGames::Framework::Notification
