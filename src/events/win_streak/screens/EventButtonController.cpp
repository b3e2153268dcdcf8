/*
 * Drives the button of one win streak event. Initialize names the event and starts Bind, which
 * waits until the injected service and save are ready, subscribes to the countdown and the save,
 * and draws the first state. After that each signal redraws its own part of the button, and a tap
 * opens the path or closes an event that has ended.
 */
#include "events/win_streak/screens/EventButtonController.h"

#include "core/toolbox/values/TimeSpanExtensions.h"
#include "events/win_streak/IWinStreakPathScreens.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "events/win_streak/WinStreakPathService.h"

namespace Events::WinStreakPath::UI {
namespace {

/// The entry itself, whose countdown can be listened to.
Ref<WinStreakPathService::EventInfo> FindEvent(const WinStreakPathService& service, std::string_view eventId) {
    for (const Owned<WinStreakPathService::EventInfo>& info : service.Events())
        if (info->EventId() == eventId)
            return info.GetRef();
    return nullptr;
}

} // namespace

void EventButtonController::Awake() {
    button->OnClick.Subscribe(this, &EventButtonController::OnClicked);
}

void EventButtonController::OnReady() {
    _isReady = true;
}

void EventButtonController::Initialize(std::string eventId, Ref<IWinStreakPathScreens> screens) {
    _eventId = std::move(eventId);
    _screens = std::move(screens);
    Bind().Forget();
}

Task<> EventButtonController::Bind() {
    // Initialize may come before OnReady, and nothing injected is touched until this wait is over.
    co_await Wait::Until([this] { return _isReady; });
    const Ref<WinStreakPathService::EventInfo> info = FindEvent(*_service, _eventId);
    if (!info) {
        Log::Warning("The win streak button of '{}' has no event to show", _eventId);
        co_return;
    }
    // The countdown and the save outlive the button: what it subscribes it gives back when it goes.
    info->TimeChanged.Subscribe(this, &EventButtonController::UpdateTimer);
    _save->WinCountChanged.Subscribe(this, &EventButtonController::UpdateCount);
    _save->DirtyChanged.Subscribe(this, &EventButtonController::UpdateNotification);
    // Set only after the subscriptions are made, so a button that found no event has nothing to
    // give back.
    _isBound = true;
    // The signals tell of later changes only, so the present state is drawn by hand; passing its
    // own id gets past the filter in both updates.
    UpdateCount(_eventId);
    UpdateTimer();
    UpdateNotification(_eventId);
}

void EventButtonController::OnDestroy() {
    Unsubscribe();
}

void EventButtonController::Unsubscribe() {
    // Clears the flag as it reads it, so a second call does nothing.
    if (!std::exchange(_isBound, false))
        return;
    if (_service) {
        // Looked up again, not kept: CloseEnded may have erased the event by now, and its
        // countdown with it.
        if (const Ref<WinStreakPathService::EventInfo> info = FindEvent(*_service, _eventId))
            info->TimeChanged.Unsubscribe(this);
    }
    if (_save) {
        _save->WinCountChanged.Unsubscribe(this);
        _save->DirtyChanged.Unsubscribe(this);
    }
}

void EventButtonController::OnClicked() {
    if (!_screens || _eventId.empty())
        return;
    // By the clock at the tap: a path that ended while the landing stood is not opened to be played.
    const WinStreakPathService::EventInfo* info = _service->GetEventInfo(_eventId);
    // Repeated taps offer the pot once, since CloseEnded lets only the first caller through.
    if (info && !info->IsRunning())
        _service->CloseIfEnded(_eventId).Forget();
    else
        _screens->ShowPath(_eventId, false).Forget();
}

void EventButtonController::UpdateTimer() {
    // RunTimer raises the signal once more after the countdown, so this also runs with no time
    // left.
    const WinStreakPathService::EventInfo* info = _service->GetEventInfo(_eventId);
    if (!info)
        return;
    const Kto::Toolbox::ShortText left = Kto::Toolbox::TimeSpanExtensions::ToText(info->TimeLeft(), 2);
    // Nothing left to show once it has run out; the event ends with the next start.
    timerText->SetText(left.View().empty() ? std::string_view{"ENDED"} : left.View());
}

void EventButtonController::UpdateCount(const std::string& eventId) {
    // The save's signals carry the id of whichever event changed, so those of other events are
    // dropped here.
    if (eventId != _eventId)
        return;
    const EventSave* record = _save->GetEventSave(_eventId);
    const int wins = record ? record->WinCount : 0;
    // With 3 wins the two texts read 2 and 3, the step that the increase animation plays.
    previousWinCountText->SetText(fmt::format("{}", wins - 1));
    winCountText->SetText(fmt::format("{}", wins));
    activeGroup->SetActive(wins > 0);
    idleGroup->SetActive(wins == 0);
}

void EventButtonController::UpdateNotification(const std::string& eventId) {
    if (eventId != _eventId)
        return;
    const EventSave* record = _save->GetEventSave(_eventId);
    // ApplyResult sets the flag for a win that falls short of the node and clears it before the
    // path opens.
    notification->SetActive(record && record->IsDirty);
}

Task<> EventButtonController::PlayIncrease() {
    if (!animator)
        co_return;
    animator->Play(IncreaseInState);
    co_await Wait::Seconds(delayBeforeIncreaseAnimation);
    // The animator may have gone during the delay, so it is checked again.
    if (!animator)
        co_return;
    animator->Play(IncreaseOutState);
    // It hands over to the idle state at its end.
    co_await Wait::Until(
        [this] { return !animator || animator->GetState() != IncreaseOutState || animator->GetNormalizedTime() >= 1; });
}

} // namespace Events::WinStreakPath::UI
