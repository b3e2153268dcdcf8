/*
 * Drives the daily entry by one clock, the daily service's TimeLeft, read again at each
 * TimeLeftChanged. Setup takes the service bound at that moment, subscribes UpdateTimer, fills in
 * art and prices, then lets SetupCompletedState choose what shows. Once a tick finds no time left
 * it runs SetupCompletedState again, so the look changes without another Setup. OnReady has to run
 * first, since it keeps the label patterns that Setup overwrites.
 */
#include "challenges/screens/entries/DailyChallengeEntryController.h"

#include "challenges/ChallengesUtility.h"
#include "challenges/DailyChallengeService.h"
#include "core/toolbox/values/TimeSpanExtensions.h"
#include "rewards/fallback/FallbackRewardService.h"

namespace Challenges::UI {

void DailyChallengeEntryController::OnReady() {
    ChallengesEntryController::OnReady();
    _ticketFormat = std::string(ticketCountText->GetText());
    _gemFormat = std::string(resetGemCountText->GetText());
    playButton->OnClick.Subscribe(this, &DailyChallengeEntryController::OnPlayClicked);
    resetButton->OnClick.Subscribe(this, &DailyChallengeEntryController::OnResetClicked);
}

void DailyChallengeEntryController::OnDestroy() {
    ChallengesEntryController::OnDestroy();
    if (_dailyChallengeService)
        _dailyChallengeService->TimeLeftChanged.Unsubscribe(this);
}

void DailyChallengeEntryController::Setup(const ChallengeData& challenge, std::string saveId) {
    // The daily service is bound by its calendar event, which may come after the entry was made.
    _dailyChallengeService = _boundDailyService;
    if (_dailyChallengeService) {
        // Setup can run again on the same service; dropping the earlier subscription first keeps
        // it to one.
        _dailyChallengeService->TimeLeftChanged.Unsubscribe(this);
        _dailyChallengeService->TimeLeftChanged.Subscribe(this, &DailyChallengeEntryController::UpdateTimer);
    }
    ChallengesEntryController::Setup(challenge, std::move(saveId));
    static const ChallengeVisualData plain;
    const ChallengeVisualData& visual = challenge.VisualData ? *challenge.VisualData : plain;
    bg->SetSprite(visual.Bg);
    bg->GetNode().SetActive(visual.Bg != nullptr);
    ShowTitle(*challengeTitle, challenge);
    ticketCountText->SetText(fmt::format(fmt::runtime(_ticketFormat), challenge.TicketRequired));
    resetGemCountText->SetText(fmt::format(fmt::runtime(_gemFormat), challenge.ResetGemRequired));
    SetupCompletedState();
    if (const ChallengePathNode* main = challenge.MainReward())
        SetupMainReward(_fallbackRewardService->GetReward(_challengesUtility->GetRewardFromChallengeNode(*main)));
    UpdateTimer();
}

// Without a service the timer text stays as it was. Challenge is tested because Setup subscribes
// before it calls the base Setup, so a tick may find no challenge yet.
void DailyChallengeEntryController::UpdateTimer() {
    if (!_dailyChallengeService)
        return;
    const std::chrono::seconds left = _dailyChallengeService->TimeLeft();
    SetTimerText(left.count() <= 0 ? "" : Kto::Toolbox::TimeSpanExtensions::ToText(left, 2));
    // The day's end closes the entry where it stands, as the countdown's last tick comes.
    if (left.count() <= 0 && Challenge)
        SetupCompletedState();
}

bool DailyChallengeEntryController::CanPlay() const {
    return ChallengesEntryController::CanPlay() && IsEventRunning();
}

bool DailyChallengeEntryController::IsEventRunning() const {
    return _dailyChallengeService && _dailyChallengeService->TimeLeft().count() > 0;
}

// There is no condition to meet here, so a Locked state is saved as New at once. Completed and
// Failed both count as not unlocked: the two bubbles hide, and the tick or the cross shows
// instead.
void DailyChallengeEntryController::SetupCompletedState() {
    ChallengeCompletedState state = GetSavedState();
    if (state == ChallengeCompletedState::Locked) {
        state = ChallengeCompletedState::New;
        StoreState(state);
    }
    const bool unlocked = state == ChallengeCompletedState::New || state == ChallengeCompletedState::NotCompleted;
    ToggleLockedState(unlocked);
    // With no service bound the day does not count as over here, while IsEventRunning answers
    // false and so keeps CanPlay false.
    const bool dayOver = _dailyChallengeService && _dailyChallengeService->TimeLeft().count() <= 0;
    expiredBubble->SetActive(unlocked && dayOver);
    timerBubble->SetActive(unlocked && !dayOver);
    successContent->SetActive(state == ChallengeCompletedState::Completed);
    failedContent->SetActive(state == ChallengeCompletedState::Failed);
    RefreshPlayButton();
}

} // namespace Challenges::UI
