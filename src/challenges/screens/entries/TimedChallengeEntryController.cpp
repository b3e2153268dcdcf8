#include "challenges/screens/entries/TimedChallengeEntryController.h"

#include "challenges/save/ChallengesSave.h"
#include "challenges/screens/widgets/ChallengeTrophyUnlockController.h"
#include "challenges/timed/TimedChallengeService.h"
#include "core/toolbox/values/TimeSpanExtensions.h"

namespace Challenges::UI {

void TimedChallengeEntryController::Setup(ChallengeData& challenge, std::string saveId) {
    _eventInfo = &_timedChallengeService->EventInfos.at(challenge.ChallengeId);
    // One entry at a time follows an event's countdown: the latest that was set up for it.
    _eventInfo->ClearTimeChangedAction();
    _eventInfo->TimeChanged.Subscribe(this, &TimedChallengeEntryController::UpdateTimer);
    PermanentChallengeEntryController::Setup(challenge, std::move(saveId));
    UpdateTimer();
}

void TimedChallengeEntryController::UpdateTimer() {
    const TimeSpan left = _eventInfo->GetTimeLeft();
    SetTimerText(left <= TimeSpan{} ? "Expired" : ToText(left, 2));
}

void TimedChallengeEntryController::SetupCompletedState() {
    ChallengeCompletedState state = _challengesSave->GetChallengeCompletedState(ChallengeSaveId);
    switch (_eventInfo->Activation) {
    case ActivationType::Early: {
        timerBubble->SetActive(false);
        expiredBubble->SetActive(false);
        playButton->interactable = false;
        ToggleLockedState(false);
        auto& early = GetOrCreateCondition<ChallengeEarlyStartController>();
        if (!std::exchange(_earlyTimerAdded, true))
            timerText.push_back(early.TimerText);
        return;
    }
    case ActivationType::Ongoing:
        if (state == ChallengeCompletedState::Completed)
            return CompletedState();
        if (state == ChallengeCompletedState::Locked)
            state = ChallengeCompletedState::New;
        else if (state == ChallengeCompletedState::Expired)
            state = ChallengeCompletedState::NotCompleted;
        _challengesSave->SetChallengeCompletedState(ChallengeSaveId, state);
        timerBubble->SetActive(true);
        expiredBubble->SetActive(false);
        playButton->interactable = !_playBlocked;
        ToggleLockedState(true);
        return;
    case ActivationType::Expired:
        _challengesSave->SetChallengeCompletedState(ChallengeSaveId, ChallengeCompletedState::Expired);
        timerBubble->SetActive(false);
        expiredBubble->SetActive(true);
        playButton->interactable = false;
        ToggleLockedState(true);
        return;
    }
}

void TimedChallengeEntryController::ActiveStateOnComplete() {
    if (playButton->interactable)
        playButton->interactable =
            _challengesSave->GetChallengeCompletedState(ChallengeSaveId) != ChallengeCompletedState::Completed;
}

} // namespace Challenges::UI
