#pragma once

#include "framework/notifications/IGameNotificationsPlatform.h"

namespace Standins {

/// A notification centre that lasts as long as the game runs. It shows nothing, and notes all that it is asked to do,
/// and each notification that comes due, in the outbox "notifications".
class LocalNotifications : public Object, public VornGames::Framework::Notification::IGameNotificationsPlatform {
public:
    using IGameNotification = VornGames::Framework::Notification::IGameNotification;

    void RegisterChannel(const VornGames::Framework::Notification::GameNotificationChannel& channel) override;
    std::shared_ptr<IGameNotification> CreateNotification() override { return std::make_shared<LocalNotification>(); }
    void ScheduleNotification(IGameNotification& notification) override;
    void CancelNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissNotification(int id) override;
    void DismissAllDisplayedNotifications() override;
    /// Always null: there is nothing here to tap.
    std::shared_ptr<IGameNotification> GetLastNotification() override { return nullptr; }

protected:
    void OnMade() override;

private:
    struct LocalNotification : IGameNotification {
        bool isScheduled = false;

        bool IsScheduled() const override { return isScheduled; }
    };

    void DeliverDue();

    std::string _defaultChannelId;
    std::map<int, LocalNotification> _scheduled;
    int _lastId = 0;
};

} // namespace Standins
