/*
 * Keeps one system notification per chest slot in step with the slot's timer. Scheduling first
 * clears the slot's earlier notification, then reads the end time from `ChestQueueUtility`, so the
 * timer has to be saved before the call. The ids given by the provider are stored as a list under
 * one key, and each change loads that list, edits it and writes it back.
 */
#include "rewards/chest_queue/ChestQueueNotificationHandler.h"

#include "backend/library/session/Session.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "framework/logging/VornLog.h"
#include "framework/notifications/INotificationProvider.h"
#include "rewards/chest_queue/ChestQueueUtility.h"

#include <fmt/chrono.h>

namespace ChestQueue {
namespace {

namespace VornLog = VornGames::Framework::Common::VornLog;

constexpr const char* Tag = "ChestNotification";
// Changing this key would lose sight of the ids already stored, and those notifications could no
// longer be cancelled.
constexpr const char* SaveKey = "ChestQueueNotificationSave";

} // namespace

void ChestQueueNotificationHandler::ScheduleNotification(int chestIndex) {
    // Comes before the early returns, so that an old notification goes even when no new one takes
    // its place.
    ClearNotification(chestIndex);
    const UtcTime end = _chestQueueUtility->GetChestTimer(chestIndex);
    const std::chrono::sys_seconds now{std::chrono::seconds{Halyx::Session::GetTime()}};
    // A session time of 0 means that the time is not known, and then nothing can be scheduled. A
    // chest that ends at this very second still gets its notification.
    if (now == UtcTime{} || now > end)
        return;

    const auto provider = _vornFrameworkGateway->Services.Notification;
    const auto notification = provider ? provider->CreateNotification() : nullptr;
    if (!notification)
        return;
    notification->Title = "Chest Ready!";
    notification->Body = "Your chest is ready to open. Come back and claim your reward!";
    notification->DeliveryTime = end;
    provider->ScheduleNotification(notification);
    // The id is looked at after scheduling. Without one there is nothing to cancel later, so no
    // entry is stored.
    if (!notification->Id)
        return;

    std::vector<NotificationData> scheduled = LoadScheduled();
    scheduled.push_back({chestIndex, *notification->Id});
    SaveScheduled(scheduled);
    VornLog::Log(Tag, "Scheduled notification for chest {} with id {} at {}", chestIndex, *notification->Id,
                 fmt::gmtime(std::chrono::system_clock::to_time_t(end)));
}

void ChestQueueNotificationHandler::ClearNotification(int chestIndex) {
    std::vector<NotificationData> scheduled = LoadScheduled();
    // The first match is enough, since `ScheduleNotification` clears a slot's entry before it adds
    // another.
    const auto entry = std::ranges::find(scheduled, chestIndex, &NotificationData::chestIndex);
    if (entry == scheduled.end())
        return;

    // Copied because `erase` invalidates `entry`, and the log line still needs the id.
    const int id = entry->notificationId;
    if (const auto provider = _vornFrameworkGateway->Services.Notification)
        provider->CancelNotification(id);
    // The entry goes even when there is no provider to cancel with.
    scheduled.erase(entry);
    SaveScheduled(scheduled);
    VornLog::Log(Tag, "Cleared notification for chest {} with id {}", chestIndex, id);
}

/// The stored value is text that holds JSON.
std::vector<ChestQueueNotificationHandler::NotificationData> ChestQueueNotificationHandler::LoadScheduled() const {
    const std::string stored = _savableDataFactory->Create<std::string>(SaveKey).Get();
    try {
        return stored.empty() ? std::vector<NotificationData>{} : Deserialize<std::vector<NotificationData>>(stored);
    } catch (const DataError& error) {
        // A damaged list counts as empty, and the next save replaces it.
        Log::Warning("The list of chest notifications is damaged: {}", error.what());
        return {};
    }
}

void ChestQueueNotificationHandler::SaveScheduled(const std::vector<NotificationData>& scheduled) const {
    _savableDataFactory->Create<std::string>(SaveKey).Set(Serialize(scheduled));
}

} // namespace ChestQueue
