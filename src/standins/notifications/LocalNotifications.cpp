/*
 * Keeps scheduled notifications in memory by id and checks them in the Input phase of the frame
 * loop. One that has come due is removed, noted and raised through NotificationReceived.
 * Dismissing only leaves a note and does not touch the schedule.
 */
#include "standins/notifications/LocalNotifications.h"

#include "engine/platform/storage/Outbox.h"
#include "engine/runtime/FrameLoop.h"

namespace Standins {
namespace {

void Note(std::string_view action, const Json& fields = Json::object()) {
    Json record{{"time", Clock::GetUnixTime()}, {"action", action}};
    record.update(fields);
    Outbox::Append("notifications", record);
}

} // namespace

void LocalNotifications::OnMade() {
    FrameLoop::On(Phase::Input).Subscribe(this, &LocalNotifications::DeliverDue);
}

void LocalNotifications::RegisterChannel(const VornGames::Framework::Notification::GameNotificationChannel& channel) {
    // The first channel registered becomes the group of every notification scheduled after it.
    if (_defaultChannelId.empty())
        _defaultChannelId = channel.Id;
    Note("registerChannel", ToJson(channel));
}

void LocalNotifications::ScheduleNotification(IGameNotification& notification) {
    auto* own = dynamic_cast<LocalNotification*>(&notification);
    if (!own)
        throw std::invalid_argument{"Notification provided to ScheduleNotification isn't a LocalNotification."};
    const int id = own->Id ? *own->Id : ++_lastId;
    own->Id = id;
    own->Group = _defaultChannelId;
    own->isScheduled = true;
    // Stores a copy, so later changes to the caller's object count only once it is scheduled
    // again. Using an id again replaces the earlier entry.
    _scheduled[id] = *own;

    // Only the note is rounded down to whole seconds; the stored time stays exact.
    const auto due = std::chrono::floor<std::chrono::seconds>(own->DeliveryTime).time_since_epoch().count();
    Note("schedule", {{"id", id},
                      {"channel", own->Group},
                      {"title", own->Title},
                      {"body", own->Body},
                      {"data", own->Data},
                      {"badge", ToJson(own->BadgeNumber)},
                      {"due", due}});
}

void LocalNotifications::CancelNotification(int id) {
    _scheduled.erase(id);
    Note("cancel", {{"id", id}});
}

void LocalNotifications::CancelAllScheduledNotifications() {
    _scheduled.clear();
    Note("cancelAll");
}

void LocalNotifications::DismissNotification(int id) {
    Note("dismiss", {{"id", id}});
}

void LocalNotifications::DismissAllDisplayedNotifications() {
    Note("dismissAll");
}

void LocalNotifications::DeliverDue() {
    // The time is read once for the whole pass. Due entries go out in order of id, not of time.
    const auto isDue = [now = Clock::GetUtcNow()](const auto& entry) { return entry.second.DeliveryTime <= now; };
    for (auto due = std::ranges::find_if(_scheduled, isDue); due != _scheduled.end();
         due = std::ranges::find_if(_scheduled, isDue)) {
        // Taken out before the event is raised, so a handler may schedule the same id again.
        // Handlers may change the map, which is why each search starts afresh.
        const auto delivered = _scheduled.extract(due);
        Note("deliver", {{"id", delivered.key()}});
        NotificationReceived.Raise(delivered.mapped());
    }
}

} // namespace Standins
