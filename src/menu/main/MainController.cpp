#include "menu/main/MainController.h"

#include "app/analytics/AnalyticService.h"
#include "app/feedback/ToastFeedback.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "app/shell/state/GameInfo.h"
#include "app/shell/state/ProjectInfo.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengesService.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "content/liveops/LiveOpsService.h"
#include "engine/scene/Scenes.h"
#include "menu/campaign/Campaign.h"
#include "menu/landing/MainMenuScreen.h"
#include "menu/matchmaking/MatchmakingScreen.h"
#include "menu/modes/ModeProgress.h"
#include "menu/navigation/NavbarScreen.h"
#include "menu/navigation/TopbarScreen.h"
#include "menu/tours/screens/TourSelectorScreen.h"
#include "menu/transitions/TransitionView.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/road/screens/RewardPathScreen.h"
#include "progression/road/screens/RewardPathService.h"
#include "progression/round_end/MatchOutcomeService.h"
#include "progression/round_end/RoundEndSequenceManager.h"
#include "shop/currency/PendingPlayRequest.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/special_offers/SpecialOfferScreen.h"
#include "world/modes/ModeData.h"

namespace Main {

namespace {

/// Counts the campaign matches started; ads and analytics read it too.
constexpr const char* AttemptCountKey = "attempt_count";
constexpr const char* TourEntryPlacement = "tour_entry";

} // namespace

void MainController::OnReady() {
    // A challenge's match played in its own mode; Play starts the player's pick again.
    _challengesService->GiveBackPickedMode();
    _rewardPathUnlockInfo->UpdateInfos();
    _uiFrame->Initialize(*uiSettingsData);
    _matchmaking = _uiFrame->Get<MatchmakingScreen>();
    _roundEndSequenceManager->Register(_roundEndDatabase->RewardPathRoundEnd->Uid, _rewardPathService);
    if (SendNewPlayerToTraining())
        return;

    InstallHandlers();
    _projectInfo->RefreshContext(ContextType::Main);
    _uiFrame->Open<TopbarScreen>();
    _navbar = _uiFrame->Open<NavbarScreen>();
    ApplyResult();
}

bool MainController::SendNewPlayerToTraining() {
    if (!_playerSave->IsNewPlayer || !_gameInfo->Outcome)
        return false;
    // Someone new who came back from a match without passing the tutorial's end goes on with training, and stays
    // with it until the result is applied by a later start.
    _playerSave->ClearIsNewPlayer();
    _gameInfo->Clear();
    _gameInfo->IsTraining = true;
    _campaign->PrepareMatch(*_rewardPathUnlockInfo->GetLastTourUnlocked());
    _matchmaking->GetBackButton().GetNode().SetActive(false);
    _matchmaking->OnComplete.Subscribe(this, [this] { PlayGame(_modeDatabase->Default); });
    _uiFrame->OpenAsync<MatchmakingScreen>().Forget();
    return true;
}

void MainController::InstallHandlers() {
    _matchmaking->OnComplete.Subscribe(this, &MainController::OnMatchmakingComplete);
    _challengesService->MatchRequested.Subscribe(this, &MainController::ShowChallengeMatchmaking);
    _isClickBlocked = false;
    _matchmaking->OnBack.Subscribe(this, &MainController::Back);
    const Ref<MainMenuScreen> mainMenu = _uiFrame->Get<MainMenuScreen>();
    mainMenu->OnPlay.Subscribe(this, &MainController::Play);
    // Popups that wait for the round's end come only while the landing screen shows.
    mainMenu->OnOpenEvent.Subscribe(this,
                                    [this](UIScreen&) { _postRoundEnd->Run([this] { return AreOffersSettled(); }); });
    mainMenu->OnCloseEvent.Subscribe(this, [this](UIScreen&) { _postRoundEnd->Clear(); });
    _uiFrame->Get<TourSelectorScreen>()->OnPlayTour.Subscribe(this, [this](const TourData* tour) {
        if (tour)
            TryPlayTour(*tour);
    });
}

bool MainController::AreOffersSettled() const {
    // The shop starts with the menu, while its tab is closed, and pops its special offers up on their own.
    const Ref<Shop::UI::ShopMenuScreen> shop = _uiFrame->FindCreated<Shop::UI::ShopMenuScreen>();
    if (shop && !shop->HasCheckedSpecialOffers())
        return false;
    using Shop::UI::SpecialOfferScreen;
    return !_uiFrame->IsOpened<SpecialOfferScreen>() && !_uiFrame->IsOpening<SpecialOfferScreen>();
}

void MainController::ApplyResult() {
    if (std::exchange(_gameInfo->SetUpFailed, false))
        GiveBackUnplayedMatch();
    const std::optional<MatchOutcome> outcome = _outcomes->TakePending();
    _campaign->EquipDefaultWeapon();

    if (!outcome)
        return OpenLandingScreen();
    if (outcome->Trigger == GameModeTrigger::Campaign)
        _campaign->HandleEndForCampaign(*outcome);
    _campaign->UpdateLeagueRanking();
    PlaySequence(*outcome);
}

// The player lands where the match was started from (no result leads anywhere else), with what it cost.
void MainController::GiveBackUnplayedMatch() {
    const bool wasChallenge = _gameInfo->GameModeTrigger == GameModeTrigger::Challenges;
    if (wasChallenge)
        _challengesService->GiveBackUnplayedMatch();
    _toastFeedback->Show(wasChallenge ? "The match could not start. Your ticket is back."
                                      : "The match could not start.");
}

void MainController::PlaySequence(const MatchOutcome& outcome) {
    StartRoutine(WaitForCalendarThenPlay(outcome));
}

Routine MainController::WaitForCalendarThenPlay(MatchOutcome outcome) {
    // The live events register their steps once the calendar is in; a calendar that is slow to come only loses
    // those steps for this once.
    for (float waited = 0; !Content::LiveOps::LiveOpsService::IsCalendarFetched() && waited < CalendarWaitSeconds;
         waited += Time::GetDeltaTime())
        co_await Wait::NextFrame();
    _roundEndSequenceManager->Play(std::move(outcome), [this] {
        OpenLandingScreen();
        _gameInfo->Clear();
    });
}

void MainController::OpenLandingScreen() {
    // A step of the round's end (the road granting challenges, say) may have switched a tab on already; the player
    // stays there.
    if (_navbar->IsFeatureTabOn())
        return;
    // Without a result, a scene start lands where the campaign does.
    if (_gameInfo->GameModeTrigger.value_or(GameModeTrigger::Campaign) == GameModeTrigger::Campaign) {
        _uiFrame->Open<MainMenuScreen>();
        _navbar->ToggleMain(true);
        return;
    }
    HandleEndForChallenges();
}

void MainController::HandleEndForChallenges() {
    if (_uiFrame->IsOpened<Progression::RewardPathScreen>())
        _uiFrame->Close<Progression::RewardPathScreen>();
    _navbar->ToggleChallenges(true);
    // A tab that was on already opens nothing by being switched on again.
    if (!_uiFrame->IsOpened<Challenges::UI::ChallengesHubScreen>())
        _uiFrame->Open<Challenges::UI::ChallengesHubScreen>();
}

void MainController::Play() {
    // The mode picked in GAME MODES stays picked: Play starts a match of it, which the search names.
    if (_isClickBlocked)
        return;
    _isClickBlocked = true;
    const TourData* tour = _rewardPathUnlockInfo->GetLastTourUnlocked();
    if (_tourDatabase->Tours.front() == tour)
        _gameInfo->IsTraining = true;
    _campaign->PrepareMatch(*tour);
    ShowMatchmaking();
}

void MainController::TryPlayTour(const TourData& tour) {
    if (!_rewardPathUnlockInfo->IsTourUnlocked(&tour))
        return;
    const CurrencyValueData& cost = tour.EntryCost;
    if (tour.HasEntryCost() && _currencySave->GetValue(cost.currencyData->Uid) < static_cast<float>(cost.value))
        return;
    _playerSave->ChangeMode(_modeDatabase->Default->Id);
    if (_isClickBlocked)
        return;
    _isClickBlocked = true;
    if (_tourDatabase->Tours.front() == _rewardPathUnlockInfo->GetLastTourUnlocked())
        _gameInfo->IsTraining = true;
    _campaign->PrepareMatch(tour);
    // Paid only when the match really starts.
    if (tour.HasEntryCost())
        _pendingPlayRequest->AddRequest(cost.currencyData, -cost.value, TourEntryPlacement);
    ShowMatchmaking();
}

void MainController::ShowMatchmaking() {
    _transitionView->PlayTransition(
        [this] {
            _uiFrame->Close<NavbarScreen>();
            _uiFrame->Close<TopbarScreen>();
            if (_uiFrame->IsOpened<TourSelectorScreen>())
                _uiFrame->Close<TourSelectorScreen>();
            _uiFrame->OpenAsync<MatchmakingScreen>().Forget();
            _isClickBlocked = false;
        },
        {});
}

void MainController::ShowChallengeMatchmaking(const Challenges::ChallengeData& challenge) {
    const std::string title = challenge.ChallengeTitle;
    _transitionView->PlayTransition(
        [this, title] {
            _uiFrame->Close<NavbarScreen>();
            _uiFrame->Close<TopbarScreen>();
            _matchmaking->OverrideTitleText(title);
            _uiFrame->OpenAsync<MatchmakingScreen>().Forget();
        },
        {});
}

void MainController::OnMatchmakingComplete() {
    // A challenge loads its own mode, and counts its attempt as it does.
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Challenges)
        return _challengesService->LoadMatch();
    PlayGame(nullptr);
}

void MainController::PlayGame(const Game::ModeData* modeData) {
    const Game::ModeData& mode =
        modeData ? *modeData : ModeProgress{*_modeDatabase, *_playerSave, *_rewardPathUnlockInfo}.GetPicked();
    // The match's screens name the mode that the save holds.
    if (_playerSave->GetSelectedMode() != mode.Id)
        _playerSave->ChangeMode(mode.Id);
    const auto attempts = _savableDataFactory->Create(AttemptCountKey, 0);
    attempts.Set(attempts.Get() + 1);
    _analyticService->TrackPlayerState();
    // The menu's context ends with its scene, and only then pays what the match costs.
    Scenes::Load(mode.Scene);
}

void MainController::Back() {
    if (_isClickBlocked)
        return;
    _isClickBlocked = true;
    _transitionView->PlayTransition([this] { ReturnFromMatchmaking(); }, {});
    _pendingPlayRequest->Reset();
}

void MainController::ReturnFromMatchmaking() {
    _uiFrame->Close<MatchmakingScreen>();
    const bool wasChallenge = _gameInfo->GameModeTrigger == GameModeTrigger::Challenges;
    // The abandoned match leaves nothing behind for the next.
    _gameInfo->Clear();
    // Nor does the challenge: no stored id waits for a result that will never come.
    if (wasChallenge)
        _challengesService->CancelMatch();
    // The tab that was on brings its screen back with the bar.
    _uiFrame->Open<NavbarScreen>();
    _uiFrame->Open<TopbarScreen>();
    if (wasChallenge)
        HandleEndForChallenges();
    _isClickBlocked = false;
}

} // namespace Main
