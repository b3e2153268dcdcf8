/*
 * Ties an entry to its calendar event: the event supplies the remaining time and the activation
 * type, while the saved state says how far the player got. Setup binds the event and its ticks,
 * UpdateTimer turns each tick into text, and SetupCompletedState picks the bubbles, the lock and
 * the state to store. IsEventRunning and CanPlay read the same event, so Setup has to come first.
 */
#include "challenges/screens/entries/TimedChallengeEntryController.h"

#include "core/toolbox/values/TimeSpanExtensions.h"

namespace Challenges::UI {

using Content::LiveOps::ActivationType;

void TimedChallengeEntryController::Setup(const ChallengeData& challenge, std::string saveId) {
    _eventInfo = _timedChallengeService->EventInfos.At(challenge.ChallengeId).GetRef();
    // One entry at a time follows an event's countdown: the latest that was set up for it.
    _eventInfo->TimeChanged.Clear();
    // Subscribed after the clear, which would otherwise remove this entry's own handler too.
    _eventInfo->TimeChanged.Subscribe(this, &TimedChallengeEntryController::UpdateTimer);
    // The event is already bound here because SetupCompletedState, which the base class can call,
    // reads it without a null check.
    PermanentChallengeEntryController::Setup(challenge, std::move(saveId));
    UpdateTimer();
}

void TimedChallengeEntryController::UpdateTimer() {
    if (!_eventInfo)
        return;
    const std::chrono::seconds left = _eventInfo->TimeLeft();
    SetTimerText(left.count() <= 0 ? "Expired" : Kto::Toolbox::TimeSpanExtensions::ToText(left, 2));
}

bool TimedChallengeEntryController::IsEventRunning() const {
    return _eventInfo && _eventInfo->IsPlayable();
}

bool TimedChallengeEntryController::CanPlay() const {
    return _eventInfo && _eventInfo->IsPlayable() && GetSavedState() != ChallengeCompletedState::Completed;
}

void TimedChallengeEntryController::SetupCompletedState() {
    ChallengeCompletedState state = GetSavedState();
    // One that the clock has ended is shown as the calendar will call it at the next start.
    const ActivationType shown = _eventInfo->ActivationType == ActivationType::Ongoing && !_eventInfo->IsPlayable()
                                     ? ActivationType::Expired
                                     : _eventInfo->ActivationType;
    // Completed is left alone while the event runs; Locked and Expired are saved states that a
    // running event has overtaken, so they become New and NotCompleted.
    switch (shown) {
    case ActivationType::Early: {
        timerBubble->SetActive(false);
        expiredBubble->SetActive(false);
        ToggleLockedState(false);
        auto& early = GetOrCreateCondition(earlyStartCondition);
        // The flag lets a repeated setup pass without adding the same label to the list twice.
        if (!std::exchange(_earlyTimerAdded, true))
            timerText.push_back(early.TimerText);
        break;
    }
    case ActivationType::Ongoing:
        if (state == ChallengeCompletedState::Completed) {
            CompletedState();
            break;
        }
        if (state == ChallengeCompletedState::Locked)
            state = ChallengeCompletedState::New;
        else if (state == ChallengeCompletedState::Expired)
            state = ChallengeCompletedState::NotCompleted;
        StoreState(state);
        timerBubble->SetActive(true);
        expiredBubble->SetActive(false);
        ToggleLockedState(true);
        break;
    case ActivationType::Expired:
        StoreState(ChallengeCompletedState::Expired);
        timerBubble->SetActive(false);
        expiredBubble->SetActive(true);
        ToggleLockedState(true);
        break;
    }
    RefreshPlayButton();
}

void TimedChallengeEntryController::ActiveStateOnComplete() {
    RefreshPlayButton();
}

} // namespace Challenges::UI
