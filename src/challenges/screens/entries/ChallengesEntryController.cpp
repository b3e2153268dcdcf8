/*
 * Drives one entry of the challenges list, whichever kind it is. Entries are pooled, so Setup has
 * to overwrite what the previous challenge left behind, and handlers read the current challenge
 * when they run. The play button is worked out again from the shown state, the hub's block and the
 * service's business whenever one of them may have changed. Overlay animations are numbered, so
 * that a newer one supersedes an older one and waits end even if the clip never reports its end.
 */
#include "challenges/screens/entries/ChallengesEntryController.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengesService.h"
#include "challenges/ChallengesSettingsData.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "challenges/screens/ChallengesInfoPopup.h"
#include "challenges/screens/widgets/ChallengeRewardEntryController.h"
#include "challenges/screens/widgets/TransitionAnimationListener.h"
#include "world/modes/ModeData.h"

namespace Challenges::UI {
namespace {

// Both pointers refer to string literals, so a copy of this struct can be kept across a wait.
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
    // Each enumerator returns above; this is for a number outside the enum, such as one cast from
    // an integer.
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
    transitionAnimationListener->OnAnimationTrigger.Subscribe(this,
                                                              &ChallengesEntryController::TransitionStateTriggered);
    infoPopup->OnClick.Subscribe(this, [this] {
        // Looked up at the click, not captured at subscription, because a pooled entry shows
        // different challenges over time.
        if (Challenge)
            _uiFrame->Open<ChallengesInfoPopup>(Challenge);
    });
    _hub->OnPlayInteractChange.Subscribe(this, &ChallengesEntryController::OnPlayInteractChanged);
    _challengesService->BusyChanged.Subscribe(this, &ChallengesEntryController::OnServiceBusyChanged);
}

void ChallengesEntryController::OnDestroy() {
    // The hub and the service are separate objects that may go before the entry does, so each is
    // tested before it is used.
    if (_hub)
        _hub->OnPlayInteractChange.Unsubscribe(this);
    if (_challengesService)
        _challengesService->BusyChanged.Unsubscribe(this);
}

ChallengeCompletedState ChallengesEntryController::GetSavedState() const {
    return _challengesService->GetShownState(ChallengeSaveId);
}

void ChallengesEntryController::StoreState(ChallengeCompletedState state) const {
    // While the hub has still to play a result, the entry shows the state from before it, which the save has left.
    if (!_challengesService->IsShowingResult(ChallengeSaveId))
        _challengesSave->SetChallengeCompletedState(ChallengeSaveId, state);
}

void ChallengesEntryController::Setup(const ChallengeData& challenge, std::string saveId) {
    // Ends a wait still open from the entry's previous use: with 3 started and 2 ended, both
    // become 3 and the wait for number 3 is over.
    _transitionEnded = _transitionStarted;
    _playBlocked = false;
    Challenge = &challenge;
    ChallengeSaveId = std::move(saveId);
    // Entries are alike but for what they show; named by their save id, each can be told apart in a log or a test.
    GetNode().name = ChallengeSaveId;
    challengeDesc->SetText(challenge.Description);
    gameModeImage->SetSprite(_challengesUtility->GetModeData(challenge).Icon);
    // A challenge without visual data gets default colors instead of keeping those of the
    // challenge this pooled entry showed before.
    static const ChallengeVisualData plain;
    const ChallengeVisualData& visual = challenge.VisualData ? *challenge.VisualData : plain;
    Paint(color1, visual.Color1);
    Paint(color2, visual.Color2);
    Paint(color3, visual.Color3);
    Paint(color4, visual.Color4);
    Paint(color5, visual.Color5);
    Paint(color6, visual.Color6);
    Paint(color7, visual.Color7);
    // These refreshes read Challenge and ChallengeSaveId, so they must come after both are set.
    RefreshModeAndDifficulty();
    RefreshPlayButton();
    infoPopup->GetNode().SetActive(GetSavedState() != ChallengeCompletedState::Completed &&
                                   challenge.Type != ChallengeType::Daily);
}

void ChallengesEntryController::ShowTitle(Label& title, const ChallengeData& challenge) {
    if (const ChallengeVisualData* visual = challenge.VisualData) {
        if (visual->FontAsset)
            title.SetFont(visual->FontAsset);
        if (const auto& material = visual->FontMaterial) {
            title.color = material->color;
            title.outline = material->outline;
            title.outlineColor = material->outlineColor;
            title.shadowOffset = material->shadowOffset;
            title.shadowColor = material->shadowColor;
        }
    }
    title.SetText(challenge.ChallengeTitle);
}

void ChallengesEntryController::RefreshModeAndDifficulty() {
    // The service gives Easy for a challenge without a difficulty and the last match for a finished path.
    DifficultyLevel = _challengesService->GetDifficultyLevelInfo(*Challenge);
    gameModeText->SetText(fmt::format("{} - {}", Challenge->GetGameModeString(), EnumName(DifficultyLevel)));
    switch (DifficultyLevel) {
    case Combat::DifficultyLevel::Easy:
        // Easy has no color in the settings; it takes the challenge's own second color, or white
        // without visual data.
        difficultyBanner->color = Challenge->VisualData ? Challenge->VisualData->Color2 : Color::White;
        return;
    case Combat::DifficultyLevel::Medium: difficultyBanner->color = _settings->MediumColor; return;
    case Combat::DifficultyLevel::Hard: difficultyBanner->color = _settings->HardColor; return;
    case Combat::DifficultyLevel::VeryHard: difficultyBanner->color = _settings->VeryHardColor; return;
    }
    throw std::out_of_range("difficultyLevel");
}

bool ChallengesEntryController::IsPlayBlocked() const {
    const bool lastWinWaiting =
        _challengesService->CurrentChallenge == Challenge && _challengesService->IsLastMatchBeforeProcess(*Challenge);
    // Three independent reasons, each enough on its own: the hub has turned play off, the last win
    // of this path is still to be processed, or the service is busy.
    return _playBlocked || lastWinWaiting || _challengesService->IsBusy();
}

bool ChallengesEntryController::CanPlay() const {
    const ChallengeCompletedState state = GetSavedState();
    // Completed and Expired both refuse play; a new challenge may be played as well as one already
    // begun.
    return state == ChallengeCompletedState::New || state == ChallengeCompletedState::NotCompleted;
}

void ChallengesEntryController::RefreshPlayButton() {
    playButton->interactable = Challenge && CanPlay() && !IsPlayBlocked();
}

void ChallengesEntryController::OnPlayInteractChanged(bool interactable) {
    // Kept as a field, so that a later change in the service's state recomputes the button without
    // forgetting the hub's block.
    _playBlocked = !interactable;
    if (Challenge)
        RefreshPlayButton();
}

void ChallengesEntryController::OnServiceBusyChanged() {
    // May arrive before the first Setup; RefreshPlayButton then finds no challenge and leaves the
    // button off.
    RefreshPlayButton();
}

void ChallengesEntryController::ToggleLockedState(bool unlocked) {
    SetAllActive(lockedContent, !unlocked);
    SetAllActive(unlockedContent, unlocked);
    SetAllActive(completedContent, false);
    if (unlocked)
        SetupNewChallengeState();
    // Has to follow the switching above, which may just have turned the description on with the
    // rest of its group.
    if (challengeDesc->GetNode().IsActive() && Challenge->Description.empty())
        challengeDesc->GetNode().SetActive(false);
}

void ChallengesEntryController::CompletedState() {
    SetAllActive(lockedContent, false);
    SetAllActive(unlockedContent, false);
    SetAllActive(completedContent, true);
    stateChangeAnimator->GetNode().SetActive(false);
}

void ChallengesEntryController::SetupNewChallengeState() {
    Node& overlay = stateChangeAnimator->GetNode();
    // The overlay announces only a challenge that is still new while its event runs; otherwise it
    // is switched off, as a pooled entry may still have it on.
    if (GetSavedState() != ChallengeCompletedState::New || !IsEventRunning()) {
        overlay.SetActive(false);
        return;
    }
    overlay.SetActive(true);
    // This can run repeatedly for one entry. Without the clearing, a tap would call
    // UnlockNewChallenge once per run and collect the free coins as often.
    transitionStateButton->OnClick.Clear();
    transitionStateButton->OnClick.Subscribe(this, &ChallengesEntryController::UnlockNewChallenge);
    PlayTransitionAnimation(TransitionStates::NewChallenge, false).Forget();
}

void ChallengesEntryController::UnlockNewChallenge() {
    // Removed before anything else, so that a second tap during the closing animation does not
    // collect the coins again.
    transitionStateButton->OnClick.Clear();
    // A tap that comes as the event ends finds it over.
    if (!IsEventRunning()) {
        SetupCompletedState();
        return;
    }
    _challengesSave->SetChallengeCompletedState(ChallengeSaveId, ChallengeCompletedState::NotCompleted);
    _challengesService->CollectFreeCoins(*Challenge);
    // Follows the change of state, which the button depends on.
    RefreshPlayButton();
    PlayTransitionAnimation(TransitionStates::NewChallengeOut, true).Forget();
}

bool ChallengesEntryController::IsOutOfSight() const {
    return !GetNode().IsActiveInHierarchy() || !_hub || !_hub->IsOpened();
}

Task<> ChallengesEntryController::PlayTransitionAnimation(TransitionStates state, bool hideAtEnd) {
    const Transition transition = GetTransition(state);
    // The latest animation is the one that plays; its "End" also ends any older wait, which has been cut short.
    const int generation = ++_transitionStarted;
    Node& overlay = stateChangeAnimator->GetNode();
    overlay.SetActive(true);
    stateChangeAnimator->SetTrigger(transition.Trigger);
    stateChangeText->SetText(transition.Text);
    // A clip does not play out of sight, so a hidden entry or a closed hub ends the wait instead of holding a grant.
    co_await Wait::Until([this, generation] { return _transitionEnded >= generation || IsOutOfSight(); });
    // Only the latest animation may hide the overlay; an older one whose wait ends now would hide
    // it under its successor.
    if (hideAtEnd && generation == _transitionStarted)
        overlay.SetActive(false);
}

void ChallengesEntryController::TransitionStateTriggered(const std::string& eventId) {
    // Other events of the clip are ignored. The report carries no number, so it counts for
    // everything started so far.
    if (eventId == "End")
        _transitionEnded = _transitionStarted;
}

void ChallengesEntryController::SetupMainReward(RewardDataPtr reward) {
    // This lookup throws for a null or unknown reward, so neither gets as far as the dereference
    // or the removal of the current view.
    const Prefab<Rewards::RewardViewController>& view = _hub->GetRewardViewTemplate(reward.get()).MainRewardView;
    // A view is kept for another reward of the same kind and replaced only when the kind differs,
    // as each kind has its own template.
    if (_mainRewardView && !IsSameRewardKind(_mainRewardView->GetRewardData(), *reward)) {
        _mainRewardView->GetNode().Destroy();
        _mainRewardView = nullptr;
    }
    if (!_mainRewardView) {
        _mainRewardView = view.Instantiate(mainRewardContainer);
        _mainRewardView->GetNode().SetLocalScale(Vec3{1});
    }
    // Fetched before the next line moves the reward away.
    const Sprite* sprite = _settings->GetSpriteForReward(reward.get(), true);
    _mainRewardView->SetupReward(std::move(reward), sprite, false);
}

bool ChallengesEntryController::IsUnlocked() const {
    // An entry without conditions counts as unlocked, since all_of is true for an empty range.
    return std::ranges::all_of(UnlockConditions, [](const auto& entry) { return entry.second->GetConditionMet(); });
}

ChallengeUnlockCondition& ChallengesEntryController::GetOrCreateCondition(const std::type_info& kind,
                                                                          const Template* source) {
    // One condition exists per kind. A call without a template therefore works only after an
    // earlier call has created that kind, and throws otherwise.
    if (const auto found = UnlockConditions.find(kind); found != UnlockConditions.end())
        return *found->second;
    if (!source)
        throw std::runtime_error(fmt::format("Condition {} is not added", ShortTypeName(kind)));
    const Ref<ChallengeUnlockCondition> condition =
        source->Instantiate(conditionRoot)->GetComponent<ChallengeUnlockCondition>();
    UnlockConditions[kind] = condition;
    return *condition;
}

void ChallengesEntryController::SetTimerText(std::string_view text) {
    for (const Ref<Label>& label : timerText)
        label->SetText(text);
}

void ChallengesEntryController::OnPlayClicked() {
    // Repeats the button's own checks, as a click may be delivered after the state has changed.
    if (!Challenge || !CanPlay() || IsPlayBlocked())
        return;
    _challengesService->OnPlayClicked(*Challenge);
}

void ChallengesEntryController::OnResetClicked() {
    // Unlike play, a reset does not ask for the saved state, only that the service is idle.
    if (Challenge && !_challengesService->IsBusy())
        _challengesService->OnResetClicked(*Challenge);
}

RectTransform& ChallengesEntryController::GetCurrentRewardTransform() const {
    // The container, not the view in it, is the starting point for reward icons: it stays while
    // SetupMainReward swaps views.
    return *mainRewardContainer->GetComponent<RectTransform>();
}

} // namespace Challenges::UI
