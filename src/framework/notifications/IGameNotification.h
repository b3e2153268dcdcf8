#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::Notification {

/// A reminder for the system to show while the game is away. The platform makes them.
class IGameNotification {
public:
    /// Filled in when it is scheduled, unless it has one.
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    /// Handed back when the game is opened from it.
    std::string Data;
    /// The channel that it was delivered on.
    std::string Group;
    /// Shown on the game's icon. Unset it on every notification to have them numbered in order.
    std::optional<int> BadgeNumber = 0;
    /// Whether a tap removes it.
    bool ShouldAutoCancel = false;
    UtcTime DeliveryTime;
    /// For a queued notification: how long after the game goes to the background.
    std::chrono::milliseconds AfterTime{};
    /// Whether it is cancelled when the player comes back first.
    bool AutoClear = false;
    /// It replaces a pending notification with the same tag, if it has one.
    std::string Tag;
    std::string SmallIcon;
    std::string LargeIcon;

    virtual ~IGameNotification() = default;

    /// Whether it has been handed to the system.
    virtual bool IsScheduled() const = 0;
};

/// A notification that has not been shown yet.
struct PendingNotification {
    std::shared_ptr<IGameNotification> Notification;
    bool Reschedule = false;
};

} // namespace VornGames::Framework::Notification
