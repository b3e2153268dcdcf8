#include "challenges/screens/entries/DailyChallengeEntryController.h"

#include "challenges/ChallengesUtility.h"
#include "challenges/daily/DailyChallengeService.h"
#include "challenges/save/ChallengesSave.h"
#include "core/toolbox/values/TimeSpanExtensions.h"
#include "rewards/fallback/FallbackRewardService.h"

namespace Challenges::UI {

void DailyChallengeEntryController::OnReady() {
    ChallengesEntryController::OnReady();
    _ticketFormat = std::string(ticketCountText->GetText());
    _gemFormat = std::string(resetGemCountText->GetText());
    if (_dailyChallengeService)
        _dailyChallengeService->TimeLeftChanged.Subscribe(this, &DailyChallengeEntryController::UpdateTimer);
    playButton->OnClick.Subscribe(this, &DailyChallengeEntryController::OnPlayClicked);
    resetButton->OnClick.Subscribe(this, &DailyChallengeEntryController::OnResetClicked);
}

void DailyChallengeEntryController::OnDestroy() {
    if (_dailyChallengeService)
        _dailyChallengeService->TimeLeftChanged.Unsubscribe(this);
}

void DailyChallengeEntryController::Setup(ChallengeData& challenge, std::string saveId) {
    ChallengesEntryController::Setup(challenge, std::move(saveId));
    bg->SetSprite(challenge.VisualData.Bg);
    if (challenge.VisualData.FontAsset)
        challengeTitle->SetFont(challenge.VisualData.FontAsset);
    challengeTitle->SetText(challenge.ChallengeTitle);
    ticketCountText->SetText(fmt::format(fmt::runtime(_ticketFormat), challenge.TicketRequired));
    resetGemCountText->SetText(fmt::format(fmt::runtime(_gemFormat), challenge.ResetGemRequired));
    SetupCompletedState();
    if (const ChallengePathNode* main = challenge.MainReward())
        SetupMainReward(_fallbackRewardService->GetReward(_challengesUtility->GetRewardFromChallengeNode(*main)));
    UpdateTimer();
}

void DailyChallengeEntryController::UpdateTimer() {
    if (!_dailyChallengeService)
        return;
    const TimeSpan left = _dailyChallengeService->TimeLeft();
    SetTimerText(left <= TimeSpan{} ? "" : ToText(left, 2));
}

void DailyChallengeEntryController::SetupCompletedState() {
    ChallengeCompletedState state = _challengesSave->GetChallengeCompletedState(ChallengeSaveId);
    if (state == ChallengeCompletedState::Locked) {
        state = ChallengeCompletedState::New;
        _challengesSave->SetChallengeCompletedState(ChallengeSaveId, state);
    }
    const bool unlocked = state == ChallengeCompletedState::New || state == ChallengeCompletedState::NotCompleted;
    ToggleLockedState(unlocked);
    const bool dayOver = _dailyChallengeService && _dailyChallengeService->TimeLeft() <= TimeSpan{};
    expiredBubble->SetActive(unlocked && dayOver);
    timerBubble->SetActive(unlocked && !dayOver);
    successContent->SetActive(state == ChallengeCompletedState::Completed);
    failedContent->SetActive(state == ChallengeCompletedState::Failed);
}

} // namespace Challenges::UI
