#pragma once

#include "app/prefs/ISavableDataFactory.h"

namespace VornGames::Framework {
class IVornFrameworkGateway;
}

namespace ChestQueue {

class ChestQueueUtility;

/// Has the system tell the player when a chest is ready. What it has scheduled is stored, so that a later run can
/// cancel it.
class ChestQueueNotificationHandler : public Object {
public:
    /// For the end of the slot's timer, in place of any earlier one. None for a chest that is ready already.
    void ScheduleNotification(int chestIndex);
    void ClearNotification(int chestIndex);

private:
    struct NotificationData {
        int chestIndex = 0;
        int notificationId = 0;

        DESCRIBE(NotificationData, (), chestIndex, notificationId)
    };

    std::vector<NotificationData> LoadScheduled() const;
    void SaveScheduled(const std::vector<NotificationData>& scheduled) const;

    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _vornFrameworkGateway{this};
    Inject<ChestQueueUtility> _chestQueueUtility{this};
};

} // namespace ChestQueue
