/*
 * Holds reminders in two lists: `_pending` for those with a delivery time, and `_queue` for those
 * timed from the moment the player leaves. Losing focus moves the queue into the pending list and
 * hands over what the system does not have yet. Regaining focus cancels those marked `AutoClear`.
 * The others stay pending until they are cancelled, replaced, delivered in front of the player or
 * found overdue by `Tick`. Each one gets an `Id` on its way into `_pending`, and the later
 * `Id.value()` calls rely on that.
 */
#include "framework/notifications/NotificationService.h"

#include "engine/runtime/FrameLoop.h"
#include "framework/common/VornFrameworkData.h"

#include <ranges>

namespace VornGames::Framework::Notification {
namespace {

/// What is due sooner than this when the player leaves is not worth showing.
constexpr std::chrono::seconds MinimumNotificationTime{2};

} // namespace

Task<> NotificationService::InitAsync() {
    // Once only, even if this runs again after `Dispose`, which resets nothing but `_isReady`.
    if (!_isInitialized)
        SetUp();
    if (_settings->AuthorizationType == VornFrameworkSettings::AuthorizationTypeEnum::AutoWithSession &&
        VornFrameworkData::GetSessionCount() >= _settings->SessionCountToAuthorize)
        co_await RequestAuthorization();
    _isReady = true;
}

void NotificationService::SetUp() {
    _platform->RegisterChannel({"defaultId", "Default Game Channel", "Generic notifications"});
    _platform->NotificationReceived.Subscribe(this, &NotificationService::OnNotificationReceived);
    FrameLoop::On(Phase::Update).Subscribe(this, &NotificationService::Tick);
    _isInitialized = true;
}

std::shared_ptr<IGameNotification> NotificationService::CreateNotification() {
    return _isInitialized ? _platform->CreateNotification() : nullptr;
}

std::optional<PendingNotification>
NotificationService::ScheduleNotification(std::shared_ptr<IGameNotification> notification) {
    // This keeps `_pending` empty until `SetUp` has run, so code that walks the list may call the
    // platform without a check of its own.
    if (!notification || !_isInitialized)
        return std::nullopt;
    if (const std::string& tag = notification->Tag; !tag.empty()) {
        for (const PendingNotification& replaced : Take([&](const auto& each) { return each.Tag == tag; }))
            _platform->CancelNotification(replaced.Notification->Id.value());
    }
    if (!notification->Id)
        notification->Id = MakeId();
    // The caller's copy shares the notification object with the list, so changes made to it before
    // the hand-over still count.
    return _pending.emplace_back(std::move(notification));
}

/// From the clock, so that it differs from those that earlier runs have left with the system.
int NotificationService::MakeId() const {
    constexpr std::int64_t Limit = std::numeric_limits<int>::max();
    auto id = static_cast<int>(Clock::GetUtcNow().time_since_epoch().count() % Limit);
    // Two made at the same clock reading would get the same number, so it counts on past those
    // pending. The remainder wraps it round before it can overflow: 2147483646 is followed by 0.
    while (std::ranges::any_of(_pending, [&](const PendingNotification& each) { return each.Notification->Id == id; }))
        id = static_cast<int>((id + 1) % Limit);
    return id;
}

// Works before `SetUp` too, as it touches only the queue. A null one throws here, while
// `ScheduleNotification` answers it with nothing.
PendingNotification NotificationService::RegisterQueueNotification(std::shared_ptr<IGameNotification> notification) {
    if (!notification)
        throw std::invalid_argument{"notification"};
    return _queue.emplace_back(std::move(notification));
}

void NotificationService::CancelNotification(int id) {
    if (!_isInitialized)
        return;
    // Asked even if nothing pending has this id, since the system may still hold one from an
    // earlier run.
    _platform->CancelNotification(id);
    Take([id](const auto& each) { return each.Id == id; });
}

void NotificationService::CancelAllNotifications() {
    if (_isInitialized)
        _platform->CancelAllScheduledNotifications();
    _pending.clear();
}

void NotificationService::DismissNotification(int id) {
    if (_isInitialized)
        _platform->DismissNotification(id);
}

void NotificationService::DismissAllNotifications() {
    if (_isInitialized)
        _platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> NotificationService::GetLastNotification() {
    return _isInitialized ? _platform->GetLastNotification() : nullptr;
}

// Leaving before `SetUp` must not reach `OnBackgrounding`: it would empty the queue into
// `ScheduleNotification`, which refuses everything until then, and the queued reminders would be
// lost.
void NotificationService::OnApplicationFocus(bool hasFocus) {
    _inForeground = hasFocus;
    if (hasFocus)
        OnForegrounding();
    else if (_isInitialized)
        OnBackgrounding();
}

void NotificationService::OnBackgrounding() {
    const UtcTime now = Clock::GetUtcNow();
    // The queue is emptied as it is read, so each reminder is timed once. With an `AfterTime` of
    // ten minutes, leaving at 12:00 makes it due at 12:10.
    for (const PendingNotification& queued : std::exchange(_queue, {})) {
        queued.Notification->DeliveryTime = now + queued.Notification->AfterTime;
        ScheduleNotification(queued.Notification);
    }
    // Comes after the queue has been moved, so short queued ones are dropped as well. Due in 1.5
    // seconds or already past, it goes; due in exactly 2, it stays. Those the system already has
    // are left alone.
    Take([&](const auto& each) { return !each.IsScheduled() && each.DeliveryTime - now < MinimumNotificationTime; });

    // A single badge that is set, even to the default 0, turns the numbering off for all.
    const bool numbersBadges =
        std::ranges::none_of(_pending, [](const auto& each) { return each.Notification->BadgeNumber.has_value(); });
    if (numbersBadges)
        NumberBadges();
    for (const PendingNotification& pending : std::views::reverse(_pending)) {
        if (!pending.Notification->IsScheduled())
            _platform->ScheduleNotification(*pending.Notification);
        // Unset again, or the numbers given here would turn the numbering off the next time the
        // player leaves.
        if (numbersBadges)
            pending.Notification->BadgeNumber.reset();
    }
}

// Numbers by delivery time, whatever the order of scheduling: those due at 9, 12 and 10 o'clock
// get 1, 3 and 2. Those already with the system take no number.
void NotificationService::NumberBadges() {
    std::ranges::stable_sort(_pending, {}, [](const auto& each) { return each.Notification->DeliveryTime; });
    int badge = 0;
    for (const PendingNotification& pending : _pending) {
        if (!pending.Notification->IsScheduled())
            pending.Notification->BadgeNumber = ++badge;
    }
}

void NotificationService::OnForegrounding() {
    for (const PendingNotification& cleared : Take([](const auto& each) { return each.AutoClear; }))
        _platform->CancelNotification(cleared.Notification->Id.value());
}

void NotificationService::OnNotificationReceived(const IGameNotification& delivered) {
    // One that arrives while the game is away stays pending, and `Tick` reports it as expired once
    // its time has passed.
    if (!_inForeground)
        return;
    for (const PendingNotification& shown : Take([&](const auto& each) { return each.Id == delivered.Id; }))
        LocalNotificationDelivered.Raise(shown);
}

void NotificationService::Tick() {
    const UtcTime now = Clock::GetUtcNow();
    for (const PendingNotification& expired : Take([now](const auto& each) { return each.DeliveryTime < now; }))
        LocalNotificationExpired.Raise(expired);
}

// The matches leave the list before the caller acts on them, so a listener may schedule or cancel
// without upsetting the caller's loop. The condition runs twice on each entry and must answer the
// same both times.
std::vector<PendingNotification> NotificationService::Take(const Condition& condition) {
    const auto matches = [&](const PendingNotification& each) { return condition(*each.Notification); };
    std::vector<PendingNotification> taken;
    std::ranges::copy_if(_pending, std::back_inserter(taken), matches);
    std::erase_if(_pending, matches);
    return taken;
}

} // namespace VornGames::Framework::Notification
