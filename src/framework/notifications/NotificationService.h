#pragma once

#include "framework/lifecycle/Initializers.h"
#include "framework/notifications/IGameNotificationsPlatform.h"
#include "framework/notifications/INotificationProvider.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::Notification {

/// Keeps the game's reminders, through restarts too, and hands them to the system when the player leaves.
class NotificationService : public Object,
                            public INotificationProvider,
                            public INotificationServiceInitializer,
                            public IVornFrameworkDisposable {
public:
    /// The system showed it while the game was in front.
    Event<const PendingNotification&> LocalNotificationDelivered;
    /// Its time passed while it was pending.
    Event<const PendingNotification&> LocalNotificationExpired;

    NotificationService(Ref<VornFrameworkSettings> settings, Ref<IGameNotificationsPlatform> platform)
        : _settings(std::move(settings)), _platform(std::move(platform)) {}

    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;
    void Dispose() override { _isReady = false; }

    const std::vector<PendingNotification>& GetPendingNotifications() const override { return _pending; }
    const std::vector<PendingNotification>& GetQueueNotifications() const override { return _queue; }
    /// This platform needs no leave.
    Task<bool> RequestAuthorization() override { return Task<bool>::Completed(true); }

    std::shared_ptr<IGameNotification> CreateNotification() override;
    std::optional<PendingNotification> ScheduleNotification(std::shared_ptr<IGameNotification> notification) override;
    PendingNotification RegisterQueueNotification(std::shared_ptr<IGameNotification> notification) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    void DismissNotification(int id) override;
    void DismissAllNotifications() override;
    std::shared_ptr<IGameNotification> GetLastNotification() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    using Condition = std::function<bool(const IGameNotification&)>;

    void SetUp();
    void Tick();
    void OnBackgrounding();
    void OnForegrounding();
    void OnNotificationReceived(const IGameNotification& delivered);
    void NumberBadges();
    int MakeId() const;
    /// Removes from the pending notifications, and returns, those that meet the condition.
    std::vector<PendingNotification> Take(const Condition& condition);

    Ref<VornFrameworkSettings> _settings;
    Ref<IGameNotificationsPlatform> _platform;
    std::vector<PendingNotification> _pending;
    std::vector<PendingNotification> _queue;
    bool _inForeground = true;
    bool _isInitialized = false;
    bool _isReady = false;
};

} // namespace VornGames::Framework::Notification
