#include "challenges/screens/entries/ChallengesEntryController.h"

#include "challenges/ChallengesService.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/data/ChallengesSettingsData.h"
#include "challenges/save/ChallengesSave.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "challenges/screens/widgets/TransitionAnimationListener.h"

namespace Challenges::UI {
namespace {

struct Transition {
    const char* Trigger;
    const char* Text;
};

Transition GetTransition(TransitionStates state) {
    switch (state) {
    case TransitionStates::ChallengeComplete: return {"Challenge_State_Complete", "Challenge Completed"};
    case TransitionStates::ChallengeLost: return {"Challenge_State_Lost", "Challenge Lost"};
    case TransitionStates::NewChallenge: return {"Challenge_State_New", "New Challenge"};
    case TransitionStates::NewChallengeOut: return {"Challenge_State_New_Out", "New Challenge"};
    case TransitionStates::ChallengeExpired: return {"Challenge_State_Expired", "Challenge Expired"};
    }
    throw std::out_of_range("transitionState");
}

void Paint(const std::vector<Ref<Graphic>>& group, Color color) {
    for (const Ref<Graphic>& graphic : group)
        graphic->color = color;
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes)
        node->SetActive(active);
}

} // namespace

void ChallengesEntryController::OnReady() {
    transitionAnimationListener->OnAnimationTrigger.Subscribe(this, &ChallengesEntryController::TransitionStateTriggered);
    infoPopup->OnClick.Subscribe(this, [this] {
        if (Challenge)
            ChallengesService::InfoClicked.Raise(*Challenge);
    });
    _hub->OnPlayInteractChange.Subscribe(this, &ChallengesEntryController::OnPlayInteractChanged);
}

void ChallengesEntryController::Setup(ChallengeData& challenge, std::string saveId) {
    _transitionEnded = false;
    Challenge = &challenge;
    ChallengeSaveId = std::move(saveId);
    challengeDesc->SetText(challenge.Description);
    gameModeImage->SetSprite(_challengesUtility->GetModeData(challenge).Icon);
    const ChallengeVisualData& visual = challenge.VisualData;
    Paint(color1, visual.Color1);
    Paint(color2, visual.Color2);
    Paint(color3, visual.Color3);
    Paint(color4, visual.Color4);
    Paint(color5, visual.Color5);
    Paint(color6, visual.Color6);
    Paint(color7, visual.Color7);
    RefreshModeAndDifficulty();
    RefreshPlayButton();
    const bool completed =
        _challengesSave->GetChallengeCompletedState(ChallengeSaveId) == ChallengeCompletedState::Completed;
    SetInfoVisible(!completed && challenge.Type != ChallengeType::Daily);
}

void ChallengesEntryController::SetInfoVisible(bool visible) {
    infoPopup->GetNode().SetActive(visible);
}

void ChallengesEntryController::RefreshModeAndDifficulty() {
    // The service never throws for a challenge at the end of its path or without a difficulty: it gives Easy.
    DifficultyLevel = _challengesService->GetDifficultyLevelInfo(*Challenge);
    static constexpr const char* LevelNames[] = {"Easy", "Medium", "Hard", "VeryHard"};
    if (DifficultyLevel < 0 || DifficultyLevel > 3)
        throw std::out_of_range("difficultyLevel");
    gameModeText->SetText(fmt::format("{} - {}", Challenge->GetGameModeString(), LevelNames[DifficultyLevel]));
    const Color banner[] = {Challenge->VisualData.Color2, _settings->MediumColor, _settings->HardColor,
                            _settings->VeryHardColor};
    difficultyBanner->color = banner[DifficultyLevel];
}

void ChallengesEntryController::RefreshPlayButton() {
    const bool processing = _challengesService->CurrentChallenge == Challenge &&
                            _challengesService->IsLastMatchBeforeProcess(*Challenge);
    playButton->interactable = !processing && !_playBlocked;
}

void ChallengesEntryController::OnPlayInteractChanged(bool interactable) {
    _playBlocked = !interactable;
    if (Challenge)
        playButton->interactable = interactable;
}

void ChallengesEntryController::ToggleLockedState(bool unlocked) {
    SetAllActive(lockedContent, !unlocked);
    SetAllActive(unlockedContent, unlocked);
    if (unlocked)
        SetupNewChallengeState();
    if (challengeDesc->GetNode().IsActive() && Challenge->Description.empty())
        challengeDesc->GetNode().SetActive(false);
}

void ChallengesEntryController::CompletedState() {
    SetAllActive(lockedContent, false);
    SetAllActive(unlockedContent, false);
    SetAllActive(completedContent, true);
}

void ChallengesEntryController::SetupNewChallengeState() {
    Node& overlay = stateChangeAnimator->GetNode();
    if (_challengesSave->GetChallengeCompletedState(ChallengeSaveId) != ChallengeCompletedState::New) {
        overlay.SetActive(false);
        return;
    }
    overlay.SetActive(true);
    transitionStateButton->OnClick.Clear();
    transitionStateButton->OnClick.Subscribe(this, &ChallengesEntryController::UnlockNewChallenge);
    PlayTransitionAnimation(TransitionStates::NewChallenge, false).Forget();
}

void ChallengesEntryController::UnlockNewChallenge() {
    transitionStateButton->OnClick.Clear();
    _challengesSave->SetChallengeCompletedState(ChallengeSaveId, ChallengeCompletedState::NotCompleted);
    _challengesService->CollectFreeCoins(*Challenge);
    PlayTransitionAnimation(TransitionStates::NewChallengeOut, true).Forget();
}

bool ChallengesEntryController::IsOutOfSight() const {
    return !GetNode().IsActiveInHierarchy() || !_hub || !_hub->IsOpened();
}

Task<> ChallengesEntryController::PlayTransitionAnimation(TransitionStates state, bool hideAtEnd) {
    const Transition transition = GetTransition(state);
    _transitionEnded = false;
    Node& overlay = stateChangeAnimator->GetNode();
    overlay.SetActive(true);
    stateChangeAnimator->SetTrigger(transition.Trigger);
    stateChangeText->SetText(transition.Text);
    // A clip does not play out of sight, so a hidden entry or a closed hub ends the wait instead of holding a grant.
    co_await Wait::Until([this] { return _transitionEnded || IsOutOfSight(); });
    _transitionEnded = false;
    if (hideAtEnd)
        overlay.SetActive(false);
}

void ChallengesEntryController::TransitionStateTriggered(const std::string& eventId) {
    if (eventId == "End")
        _transitionEnded = true;
}

void ChallengesEntryController::SetupMainReward(RewardDataPtr reward) {
    const Prefab<Rewards::RewardViewController>& view = _hub->GetRewardViewTemplate(reward.get()).MainRewardView;
    if (_mainRewardView && typeid(*_mainRewardView->GetRewardData()) != typeid(*reward)) {
        _mainRewardView->GetNode().Destroy();
        _mainRewardView = nullptr;
    }
    if (!_mainRewardView) {
        _mainRewardView = view.Instantiate(mainRewardContainer);
        _mainRewardView->GetNode().SetLocalScale(Vec3{1});
    }
    const Sprite* sprite = reward->IsCurrency() ? _settings->GetSpriteForReward(*reward, true) : nullptr;
    _mainRewardView->SetupReward(std::move(reward), sprite, false);
}

bool ChallengesEntryController::IsUnlocked() const {
    return std::ranges::all_of(UnlockConditions, [](const auto& entry) { return entry.second->GetConditionMet(); });
}

ChallengeUnlockCondition& ChallengesEntryController::GetOrCreateCondition(const std::type_info& kind) {
    if (const auto found = UnlockConditions.find(kind); found != UnlockConditions.end())
        return *found->second;
    const Prefab<ChallengeUnlockCondition>* source = _challengesService->GetUnlockConditionTemplate(kind);
    if (!source)
        throw std::runtime_error(fmt::format("Condition {} is not added", ShortTypeName(kind)));
    const Ref<ChallengeUnlockCondition> condition = source->Instantiate(conditionRoot);
    UnlockConditions[kind] = condition;
    return *condition;
}

void ChallengesEntryController::SetTimerText(const std::string& text) {
    for (const Ref<Label>& label : timerText)
        label->SetText(text);
}

void ChallengesEntryController::OnPlayClicked() {
    if (Challenge && playButton->interactable)
        ChallengesService::PlayClicked.Raise(*Challenge);
}

void ChallengesEntryController::OnResetClicked() {
    if (Challenge)
        ChallengesService::ResetClicked.Raise(*Challenge);
}

RectTransform& ChallengesEntryController::GetCurrentRewardTransform() const {
    return *mainRewardContainer->GetComponent<RectTransform>();
}

} // namespace Challenges::UI
