/*
 * Takes a challenge match from the tap in the menu to the prize shown in the hub. `OnPlayClicked`
 * checks that it may be played, `StartGame` sizes the opponent and spends the ticket, and
 * `LoadMatch` opens the scene. When the match ends, `RecordResult` writes the outcome and grants
 * the reward at once, then leaves a snapshot in `_toShow`. `ProcessWin` or `ProcessLoss` later
 * takes that snapshot and plays the animations, so a closed hub costs the player nothing.
 * `_isStarting` and `_isProcessing` mark the two phases, and `CurrentChallenge` with
 * `_startingSaveId` names the match in hand.
 */
#include "challenges/ChallengesService.h"

#include "app/analytics/AnalyticService.h"
#include "app/configs/ChallengesConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/events/MissionEvents.h"
#include "app/features/IShopSections.h"
#include "app/feedback/ToastFeedback.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "app/shell/state/ProjectInfo.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengesSave.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/DailyChallengeService.h"
#include "challenges/TimedChallengeService.h"
#include "combat/difficulty/DifficultyLevelService.h"
#include "combat/gear/GearUtility.h"
#include "combat/stats/StatData.h"
#include "core/currency/CurrencySave.h"
#include "engine/scene/Scenes.h"
#include "framework/logging/VornLog.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/ItemRewards.h"
#include "shop/currency/PendingPlayRequest.h"
#include "world/modes/ModeData.h"

namespace Challenges {
namespace {

namespace VornLog = VornGames::Framework::Common::VornLog;
constexpr const char* LogTag = "Challenges";
constexpr const char* PermanentCompleteEvent = "challenges_permanent_complete";
constexpr const char* TimedCompleteEvent = "challenges_timed_complete";
/// The mode that the player picked, while a challenge's match plays in its own. Kept in the preferences, so that the
/// player's save keeps the fields it has.
constexpr const char* PickedModeKey = "challenge_kept_picked_mode";

} // namespace

void ChallengesService::OnReady() {
    _projectInfo->ContextChanged.Subscribe(this, &ChallengesService::OnContextChanged);
}

// Acts on arrival in the main context alone, so this handler does not rebuild the challenge paths
// when a match's scene comes up.
void ChallengesService::OnContextChanged() {
    if (_projectInfo->ContextType != ContextType::Main)
        return;
    InitializeRemoteConfig();
    // Back in the menu, whatever was starting has started.
    OnChallengesScreenOpened();
}

// An empty result means that no running event plays the challenge, and callers test for it before
// they touch the save. A daily challenge is matched by address against the current one, so
// yesterday's has no id even while the daily service runs.
std::string ChallengesService::GetSaveId(const ChallengeData& challenge) const {
    switch (challenge.Type) {
    case ChallengeType::Permanent: return challenge.Uid;
    case ChallengeType::Daily: {
        const DailyChallengeService* daily = GetDailyService();
        return daily && daily->CurrentDailyChallenge == &challenge ? daily->EventData.id : "";
    }
    case ChallengeType::Timed: {
        const TimedChallengeService* timed = GetTimedService();
        const TimedChallengeService::EventInfo* info = timed ? timed->GetEventInfo(challenge.ChallengeId) : nullptr;
        return info ? info->EventId() : "";
    }
    }
    return "";
}

std::string ChallengesService::ChallengeTypeString(ChallengeType type) {
    switch (type) {
    case ChallengeType::Permanent: return "permanent";
    case ChallengeType::Daily: return "daily";
    case ChallengeType::Timed: return "timed";
    }
    throw std::out_of_range{fmt::format("ChallengeType {}", static_cast<int>(type))};
}

// The first loop does nothing but report backend ids that the game does not know. The second
// applies the paths.
void ChallengesService::InitializeRemoteConfig() {
    const PermanentChallengeSettings& remote = _challengesConfigs->GetData().permanentChallengeSettings;
    for (const ChallengeInfo& info : remote.challenges) {
        if (!_permanentDatabase->FindById(info.challengeId))
            VornLog::LogWarning(LogTag, "The backend's challenge '{}' is left out: no such permanent challenge",
                                info.challengeId);
    }
    for (const ChallengeData* challenge : _permanentDatabase->Challenges()) {
        // Cleared before the lookup, so a challenge that the backend no longer names, or names
        // with an empty path, loses the override of an earlier run and goes back to its own path.
        challenge->OverriddenChallengePath.clear();
        const ChallengeInfo* info = remote.GetChallengeInfoById(challenge->ChallengeId);
        if (!info)
            continue;
        if (info->challengePath.empty()) {
            VornLog::LogWarning(LogTag, "The backend's path of '{}' is empty: the game's own stays",
                                challenge->ChallengeId);
            continue;
        }
        // Nodes that make no reward drop out; with none left, the game's own path stays.
        challenge->OverriddenChallengePath = _challengesUtility->MakePath(info->challengePath, challenge->ChallengeId);
    }
}

// Pass `amount` as a positive number; the sign is turned here. On false nothing was taken, and the
// player has been told and sent to the shop. With `deferred` the balance may still be unchanged on
// return, because the spend waits in the pending list; without such a list it is taken at once.
bool ChallengesService::SpendCurrency(int amount, const CurrencyData* currency, const std::string& placement,
                                      bool deferred) {
    if (_currencySave->GetValue(currency->Uid) < static_cast<float>(amount)) {
        Toast(fmt::format("Requires {0} {1}{2}", amount, currency->Uid, amount > 1 ? "s" : ""));
        OpenShopUI();
        return false;
    }
    // The menu's list of spends that the match's start pays.
    if (deferred && _pendingPlayRequest)
        _pendingPlayRequest->AddRequest(currency, -amount, placement);
    else
        _currencySave->ChangeCurrency(currency->Uid, static_cast<float>(-amount), placement);
    return true;
}

// The text is logged first, so a message raised in a scene without screens still leaves a trace.
void ChallengesService::Toast(std::string message) const {
    Log::Info("Toast: {}", message);
    // Only a scene with screens shows toasts.
    if (_frame)
        _toastFeedback->Show(std::move(message));
}

void ChallengesService::OpenShopUI() const {
    if (_shopSections)
        _shopSections->OpenAt(App::ShopSection::Ticket);
}

// Runs the checks that can refuse a match before `StartGame` spends anything. Keep new conditions
// here or ahead of the payment there, since a refusal after it would cost the player a ticket.
void ChallengesService::OnPlayClicked(const ChallengeData& challenge) {
    // A second tap, or a tap while a result is being recorded, would pay twice for one match.
    if (IsBusy())
        return;
    const std::string saveId = GetSaveId(challenge);
    if (saveId.empty()) {
        VornLog::LogWarning(LogTag, "'{}' is played by no running event", challenge.ChallengeId);
        return;
    }
    // A path that the backend shortened below what was already won has nothing left to play for: a ticket spent on
    // it would buy a match whose win records nothing.
    if (challenge.Type != ChallengeType::Daily && !GetReward(challenge, saveId)) {
        // Daily challenges are let past this test because `RecordWin` completes them even when
        // there is no reward to draw.
        VornLog::LogWarning(LogTag, "'{}' has no match left to play under '{}'", challenge.ChallengeId, saveId);
        return;
    }
    // By the clock, not by the countdown's last tick: a device that slept past the end must not pay for a match.
    if (HasEnded(saveId)) {
        Log::Info("'{}' is not started: its event {} has ended", challenge.ChallengeId, saveId);
        Toast("This challenge has ended");
        if (IChallengesHub* hub = GetHub())
            hub->Refresh();
        return;
    }
    StartGame(challenge, saveId);
}

// Timed events are searched first, and one that carries the id decides the answer. An id that
// belongs to no event, such as a permanent challenge's uid, counts as not ended. A daily event
// with exactly zero time left has ended.
bool ChallengesService::HasEnded(const std::string& saveId) const {
    if (const TimedChallengeService* timed = GetTimedService()) {
        for (const auto& [challengeId, info] : timed->EventInfos) {
            if (info->EventId() == saveId)
                return !info->IsPlayable();
        }
    }
    const DailyChallengeService* daily = GetDailyService();
    return daily && daily->EventData.id == saveId && daily->TimeLeft().count() <= 0;
}

// Payment stands last in the condition, so gems are taken after the other tests have passed. It is
// not deferred, because no match start follows that would pay it. The state alone is set back: the
// number of wins and the collected rewards stay, and play goes on from the same match.
void ChallengesService::OnResetClicked(const ChallengeData& challenge) {
    const std::string saveId = GetSaveId(challenge);
    if (IsBusy() || saveId.empty() ||
        !SpendCurrency(challenge.ResetGemRequired, _currencyDatabase->Gem(), GemUsedEvent, false))
        return;
    _challengesSave->SetChallengeCompletedState(saveId, ChallengeCompletedState::NotCompleted);
    if (IChallengesHub* hub = GetHub())
        hub->Refresh();
}

// The running event's wall counts win over those in the challenge's own settings. Settings that
// are null or of another type make the cast give null, and the list is then emptied, so counts
// from an earlier match do not carry over. Other modes leave the list as it is.
void ChallengesService::HandleGameModeSettings(const ChallengeData& challenge) {
    if (challenge.GameMode != ChallengeGameMode::DailyWallSmash)
        return;
    const DailyChallengeService* daily = GetDailyService();
    if (daily && daily->Config.wallCount) {
        _gameInfo->WallShotCounts = *daily->Config.wallCount;
        return;
    }
    const auto* settings = dynamic_cast<const DailyWallSmashSettings*>(challenge.ChallengeSettings.get());
    _gameInfo->WallShotCounts = settings ? settings->WallShotCounts : std::vector<int>{};
}

// Works in a fixed order: check the balance, size the opponent, pay, then write the state that the
// match reads. The catch covers the sizing alone, which is why everything that must not happen for
// an unplayable challenge comes after it.
void ChallengesService::StartGame(const ChallengeData& challenge, const std::string& saveId) {
    const CurrencyData* ticket = _currencyDatabase->Ticket();
    if (_currencySave->GetValue(ticket->Uid) < static_cast<float>(challenge.TicketRequired)) {
        // The balance is already known to be too low, so this call takes nothing; it is made for
        // its message and for opening the shop.
        SpendCurrency(challenge.TicketRequired, ticket, TicketUsedEvent, true);
        return;
    }
    // The opponent is sized before anything is paid or written: a challenge that cannot be sized changes nothing.
    std::optional<float> skill;
    OpponentStats stats;
    if (challenge.Difficulty) {
        try {
            const int path = static_cast<int>(challenge.ChallengePath().size());
            const float progress =
                ChallengesDifficultyService::GetProgress(_challengesSave->GetCurrentMatch(saveId), path);
            const CurveRange& band = challenge.Difficulty->SkillRangeCurve;
            // One draw between the two curves at this point of the path. If they read 0.2 and 0.4
            // there and the multiplier is 10, the skill falls between 2 and 4.
            skill = Random::Shared().Range(band.Lower.Evaluate(progress) * band.Multiplier,
                                           band.Upper.Evaluate(progress) * band.Multiplier);
            stats = _difficultyService->PopulateOpponentStats(challenge, saveId);
        } catch (const std::exception& error) {
            VornLog::LogWarning(LogTag, "'{}' cannot be started: {}", challenge.ChallengeId, error.what());
            Toast("This challenge cannot be played right now");
            return;
        }
    }
    // The result is not looked at because the balance was compared with the same price at the top.
    SpendCurrency(challenge.TicketRequired, ticket, TicketUsedEvent, true);

    CurrentChallenge = &challenge;
    // Kept beside the challenge because `GetSaveId` asks the running events, whose answer may
    // change before the match ends. `RecordResult` compares the outcome's id with this one.
    _startingSaveId = saveId;
    // Drawn here, where the menu replaces a cosmetic that the player owns, and granted as the match ends.
    _stake = GetReward(challenge, saveId);
    _playerSave->SetCurrentChallengeID(saveId);
    _gameInfo->GameModeTrigger = GameModeTrigger::Challenges;
    _playerSave->SetGameModeTrigger(GameModeTrigger::Challenges);
    _gameInfo->Id = challenge.ChallengeId;
    _gameInfo->IdKey = ChallengeIdKey;
    _gameInfo->StartEventKey = ChallengeTypeString(challenge.Type);
    _gameInfo->RespawnWithAd =
        challenge.Type == ChallengeType::Daily && challenge.GameMode != ChallengeGameMode::WallSmash;
    // A challenge pays through its path, not as a tour does.
    _gameInfo->SetRewards({}, {});
    _gameInfo->IsTraining = false;
    HandleGameModeSettings(challenge);
    // Set means that the opponent's stats were sized too, since a failure there has already
    // returned. A challenge without a difficulty leaves both values in `_gameInfo` as they were.
    if (skill) {
        _gameInfo->AiSkillLevel = *skill;
        _gameInfo->SetOpponentStats(stats);
    }
    // Must come before the event: `LoadMatch` and `CancelMatch` both do nothing unless the
    // starting flag is set, so a listener that calls either at once would be ignored.
    SetStarting(true);
    MatchRequested.Raise(challenge);
}

void ChallengesService::LoadMatch() {
    if (!_isStarting || !CurrentChallenge)
        return;
    const Game::ModeData& mode = _challengesUtility->GetModeData(*CurrentChallenge);
    // Has to run before `ChangeMode`, which replaces the selection that is to be kept.
    KeepPickedMode();
    // The match's screens name the selected mode.
    _playerSave->ChangeMode(mode.Id);
    // The attempt is counted here and not in `StartGame`, so a match that is cancelled before
    // loading adds none.
    HandleChallengeStartAnalytics(_startingSaveId);
    Scenes::Load(mode.Scene);
}

void ChallengesService::KeepPickedMode() {
    const auto kept = _savableDataFactory->Create<std::string>(PickedModeKey, "");
    // One kept by a match that the game's end cut short is the player's, not that match's mode.
    if (!kept.Get().empty())
        return;
    const std::string picked = _playerSave->GetSelectedMode();
    // The default mode stands in for a player who has picked none, because `GiveBackPickedMode`
    // changes nothing when the kept value is empty.
    kept.Set(picked.empty() ? _modeDatabase->Default->Id : picked);
}

// Counterpart of `KeepPickedMode`. With no mode kept the current selection stays, so it may be
// called when no challenge has been played.
void ChallengesService::GiveBackPickedMode() {
    const auto kept = _savableDataFactory->Create<std::string>(PickedModeKey, "");
    const std::string picked = kept.Get();
    if (picked.empty())
        return;
    kept.Set("");
    _playerSave->ChangeMode(picked);
}

// Takes back what `StartGame` set up, as long as the match is still starting. It changes no
// currency and leaves the pending list alone. The flag is lowered last, so listeners of
// `BusyChanged` find the challenge already cleared.
void ChallengesService::CancelMatch() {
    if (!_isStarting)
        return;
    CurrentChallenge = nullptr;
    _startingSaveId.clear();
    _stake = nullptr;
    _playerSave->SetCurrentChallengeID("");
    _playerSave->SetGameModeTrigger(GameModeTrigger::Campaign);
    _gameInfo->GameModeTrigger.reset();
    SetStarting(false);
}

// Unlike `CancelMatch` this pays the ticket price back to the balance directly, and it does not
// ask whether a start is under way. Clearing `CurrentChallenge` is what stops a second call from
// paying again, so it must stay after the payment.
void ChallengesService::GiveBackUnplayedMatch() {
    if (!CurrentChallenge)
        return;
    _currencySave->ChangeCurrency(_currencyDatabase->Ticket()->Uid,
                                  static_cast<float>(CurrentChallenge->TicketRequired), TicketReturnedEvent);
    VornLog::LogWarning(LogTag, "'{}' gives its {} tickets back: its match never began", CurrentChallenge->ChallengeId,
                        CurrentChallenge->TicketRequired);
    CurrentChallenge = nullptr;
    _startingSaveId.clear();
    _stake = nullptr;
    _playerSave->SetCurrentChallengeID("");
}

void ChallengesService::HandleChallengeStartAnalytics(const std::string& saveId) {
    // Counted before it is read, so the first start of a match gives a `PlayCount` of 1.
    _challengesSave->AddAttempt(saveId);
    _gameInfo->PlayCount = _challengesSave->GetCurrentAttemptCount(saveId);
    // Counted from 1 for the match's side: after two wins it reads 3.
    _gameInfo->CurrentMatch = _challengesSave->GetCurrentMatch(saveId) + 1;
}

// Writes the outcome to the save and grants its reward without waiting for any screen. A result
// that arrives while another is being shown is ignored, as is one without a save id.
void ChallengesService::RecordResult(const App::MatchOutcome& outcome) {
    const std::string& saveId = outcome.ChallengeSaveId;
    if (_isProcessing || saveId.empty())
        return;
    // The result is taken: a launch after the match's commit finds none to record again.
    _playerSave->SetCurrentChallengeID("");
    // The challenge that was started, even when its daily event has rolled over since.
    const ChallengeData* challenge =
        CurrentChallenge && _startingSaveId == saveId ? CurrentChallenge : FindBySaveId(saveId);
    if (!challenge) {
        // The id in the player's save is already cleared at this point, so a dropped result is not
        // tried again.
        VornLog::LogWarning(LogTag, "The result of '{}' is dropped: no challenge is played under it", saveId);
        return;
    }
    CurrentChallenge = challenge;
    // The two "before" values must be read ahead of `RecordWin`. With two wins saved,
    // `matchBefore` is 2; the win moves the save on to 3, while `GetShownMatch` goes on answering
    // 2 until the result is taken.
    Processing processing{.challenge = challenge,
                          .saveId = saveId,
                          .result = outcome.Result,
                          .matchBefore = _challengesSave->GetCurrentMatch(saveId),
                          .stateBefore = _challengesSave->GetChallengeCompletedState(saveId)};
    _eventBus->Publish(MissionEvents::ChallengeGamePlayed{});
    if (outcome.Result == App::GameResult::Win) {
        _eventBus->Publish(MissionEvents::ChallengeGameWon{});
        RecordWin(processing);
    } else if (challenge->Type == ChallengeType::Daily) {
        // A lost match of a permanent or timed challenge changes nothing: the ticket is spent and it may be played
        // again.
        _challengesSave->SetChallengeCompletedState(saveId, ChallengeCompletedState::Failed);
    }
    _stake = nullptr;
    // There is room for one result. A newer one replaces one that was not shown yet, whose reward
    // has been granted all the same.
    _toShow = std::move(processing);
}

// Fills `processing` with the reward, what was granted and whether the path is finished. A
// permanent or timed challenge with no reward left returns early with none of these, which
// `ShowWin` reads as nothing to show.
void ChallengesService::RecordWin(Processing& processing) {
    const ChallengeData* challenge = processing.challenge;
    const std::string& id = processing.saveId;
    const bool isDaily = challenge->Type == ChallengeType::Daily;
    const int length = static_cast<int>(challenge->ChallengePath().size());
    // What the menu put at stake as the match started, where an owned cosmetic gave way to its fallback.
    const RewardDataPtr drawn = _stake && _startingSaveId == id ? _stake : GetReward(*challenge, id);
    if (!drawn && !isDaily)
        return;
    if (drawn) {
        // One draw: what is stored, granted and flown is the same amount.
        App::RewardNode node = ChallengesUtility::GetRewardNodeFromData(*drawn);
        // The reward is rebuilt from the node that goes into the save, and the drawn one serves if
        // that yields none. This has to precede the next store, which moves the node away.
        processing.reward = _challengesUtility->GetRewardDataFromConfig(node);
        if (!processing.reward)
            processing.reward = drawn;
        _challengesSave->AddCollectedReward(id, std::move(node));
    }
    // Comes after the reward is stored, since the save files it under the number of wins so far.
    // Daily challenges do not count wins: their single match ends them.
    if (!isDaily)
        _challengesSave->CompleteCurrentMatch(id);
    if (processing.reward)
        processing.granted = _rewardProcessor->ProcessRewardData(processing.reward, ChallengesRewardClaim);
    // On a path of five, a win with four already counted gives 4 + 1 >= 5 and finishes it; with
    // three counted it does not. The comparison also holds for a count beyond the path's end.
    processing.completesPath = isDaily || processing.matchBefore + 1 >= length;
    if (processing.completesPath) {
        TrackCompletion(processing);
        _challengesSave->SetChallengeCompletedState(id, ChallengeCompletedState::Completed);
    }
}

// Tells whether a result is waiting and leaves it there; taking it is up to `ProcessWin` or
// `ProcessLoss`. A loss carries no reward, so no bar is held back for it.
bool ChallengesService::OnChallengesScreenOpened() {
    // A new scene: whatever was starting has started.
    if (_isStarting)
        SetStarting(false);
    // The bar shows the balance from before the prize until its flight lands.
    if (IChallengesHub* hub = GetHub(); hub && _toShow && _toShow->reward)
        hub->HoldBackBar(_toShow->reward);
    return _toShow.has_value();
}

// A look without taking, by which a caller can choose between `ProcessWin` and `ProcessLoss`; the
// wrong one shows nothing.
std::optional<App::GameResult> ChallengesService::GetResultToShow() const {
    return _toShow ? std::optional{_toShow->result} : std::nullopt;
}

// Answers with the count from before the result while that result waits, so the entry can be seen
// moving on when the animation plays. Other entries read the save directly.
int ChallengesService::GetShownMatch(const std::string& saveId) const {
    return IsShowingResult(saveId) ? _toShow->matchBefore : _challengesSave->GetCurrentMatch(saveId);
}

ChallengeCompletedState ChallengesService::GetShownState(const std::string& saveId) const {
    return IsShowingResult(saveId) ? _toShow->stateBefore : _challengesSave->GetChallengeCompletedState(saveId);
}

bool ChallengesService::IsShowingResult(const std::string& saveId) const {
    return _toShow && _toShow->saveId == saveId;
}

// Hands a result out once and marks the service busy. A call of the wrong kind leaves the result
// waiting, so the right one can still take it. Anything other than a win belongs to the loss side.
std::optional<ChallengesService::Processing> ChallengesService::TakeResultToShow(bool asWin) {
    if (!_toShow || _isProcessing)
        return std::nullopt;
    if ((_toShow->result == App::GameResult::Win) != asWin) {
        // A caller's mistake, never the player's: shown whatever the framework's log level.
        Log::Warning("[Challenges] The result of '{}' is a {}: it is not shown as a {}", _toShow->saveId,
                     EnumName(_toShow->result), asWin ? "win" : "loss");
        return std::nullopt;
    }
    // From here the entries show the save as it is, and move on to it as the result is played.
    Processing processing = *std::exchange(_toShow, std::nullopt);
    // Set before the event so that listeners see the new state. It stays set until
    // `EndProcessing`, and `RecordResult` takes nothing in the meantime.
    _isProcessing = true;
    BusyChanged.Raise();
    return processing;
}

Task<> ChallengesService::ProcessWin() {
    std::optional<Processing> processing = TakeResultToShow(true);
    if (!processing)
        co_return;
    // Created after the early return, so a call that took no result does not end the processing of
    // another. As a local of the coroutine it also runs when `ShowWin` throws.
    ScopeExit end{[this] { EndProcessing(); }};
    co_await ShowWin(std::move(*processing));
}

Task<> ChallengesService::ProcessLoss() {
    std::optional<Processing> processing = TakeResultToShow(false);
    if (!processing)
        co_return;
    ScopeExit end{[this] { EndProcessing(); }};
    co_await ShowDailyLoss(std::move(*processing));
}

// Forgetting the challenge here also means that a later `GiveBackUnplayedMatch` finds nothing to
// refund for a match that was played.
void ChallengesService::EndProcessing() {
    CurrentChallenge = nullptr;
    _startingSaveId.clear();
    _isProcessing = false;
    BusyChanged.Raise();
}

// Plays what `RecordWin` has already saved and granted, so any step may be skipped without loss.
// The hub is asked for anew after each wait because it may have closed in the meantime.
// `processing` is taken by value to live as long as the coroutine.
Task<> ChallengesService::ShowWin(Processing processing) {
    const ChallengeData* challenge = processing.challenge;
    // A path that was finished already: the win moved nothing on.
    if (!processing.reward && !processing.completesPath)
        co_return;
    if (IChallengesHub* hub = GetHub(); hub && challenge->Type != ChallengeType::Daily)
        co_await AwaitHub(hub->RefreshCurrentChallenge());
    if (processing.reward)
        co_await ShowReward(processing.reward, std::move(processing.granted), challenge, false);
    if (!processing.completesPath)
        co_return;
    if (IChallengesHub* hub = GetHub())
        co_await AwaitHub(hub->PlayChallengeTransition(challenge, TransitionStates::ChallengeComplete));
    if (IChallengesHub* hub = GetHub())
        hub->Refresh();
}

Task<> ChallengesService::ShowDailyLoss(Processing processing) {
    if (processing.challenge->Type != ChallengeType::Daily)
        co_return;
    if (IChallengesHub* hub = GetHub()) {
        co_await AwaitHub(hub->PlayChallengeTransition(processing.challenge, TransitionStates::ChallengeLost));
        // The pointer from before the wait may no longer be valid, hence the second lookup.
        if ((hub = GetHub()))
            hub->Refresh();
    }
}

// For rewards given outside a match's result. The grant does not depend on the hub, and the
// returned list is what `ShowReward` needs to show a chest.
RewardInfos ChallengesService::Grant(const RewardDataPtr& reward, const std::string& placement) {
    RewardInfos granted = _rewardProcessor->ProcessRewardData(reward, placement);
    // Its bar keeps the balance from before until the reward's flight lands there.
    if (IChallengesHub* hub = GetHub())
        hub->HoldBackBar(reward);
    return granted;
}

// Shows a reward that the caller has already granted, and does nothing without an open hub.
// `granted` is used for chests alone, whose contents it lists; other rewards fly to their bar,
// from the centre if asked.
Task<> ChallengesService::ShowReward(RewardDataPtr reward, RewardInfos granted, const ChallengeData* challenge,
                                     bool fromCenter) {
    IChallengesHub* hub = GetHub();
    if (!hub)
        co_return;
    if (const auto* chest = dynamic_cast<const Rewards::ChestRewardData*>(reward.get()))
        co_await AwaitHub(hub->ShowChestRewards(chest->ChestData, std::move(granted)));
    else
        co_await AwaitHub(hub->DoRewardDoober(std::move(reward), challenge, fromCenter));
}

// Stands between the hub's animations and the steps that follow them: a failure is logged here and
// does not reach the caller. Cancellation has its own handler ahead of the general one, so it is
// not logged as a failure.
Task<> ChallengesService::AwaitHub(Task<> wait) {
    try {
        co_await wait;
    } catch (const OperationCancelled&) {
        // The hub closed or went: what follows still runs, without its animations.
    } catch (const std::exception& error) {
        VornLog::LogWarning(LogTag, "The hub's animation failed: {}", error.what());
    }
}

// The attempts reported are the sum over all matches of the path: 1, 3 and 2 starts give 6. Daily
// challenges report nothing here.
void ChallengesService::TrackCompletion(const Processing& processing) {
    const ChallengeData& challenge = *processing.challenge;
    if (challenge.Type == ChallengeType::Daily)
        return;
    const App::AnalyticService::Parameters parameters{
        {"challenge_id", challenge.ChallengeId},
        {"game_mode", challenge.GetGameModeString()},
        {"total_attempt", _challengesSave->GetTotalAttempts(processing.saveId)},
    };
    _analyticService->TrackCustom(challenge.Type == ChallengeType::Timed ? TimedCompleteEvent : PermanentCompleteEvent,
                                  parameters);
}

Task<> ChallengesService::CompleteChallenge(const ChallengeData* challenge) {
    const std::string saveId = GetSaveId(*challenge);
    if (saveId.empty())
        co_return;
    co_await CompleteChallenge(challenge, saveId);
}

// The state is written before the wait, so the challenge is completed even if the hub is closed.
// It grants no reward. The id is a copy, because the caller's string may be gone before the
// coroutine ends.
Task<> ChallengesService::CompleteChallenge(const ChallengeData* challenge, std::string saveId) {
    _challengesSave->SetChallengeCompletedState(saveId, ChallengeCompletedState::Completed);
    if (IChallengesHub* hub = GetHub())
        co_await AwaitHub(hub->PlayChallengeTransition(challenge, TransitionStates::ChallengeComplete));
}

RewardDataPtr ChallengesService::GetRewardForChallenge(const ChallengeData& challenge) const {
    const std::string saveId = GetSaveId(challenge);
    return saveId.empty() ? nullptr : GetReward(challenge, saveId);
}

// The count of wins doubles as the index of the next node. On a path of five, a count of 4 gives
// the last node and a count of 5 gives null, which `OnPlayClicked` and `RecordWin` take as a
// finished path.
RewardDataPtr ChallengesService::GetReward(const ChallengeData& challenge, const std::string& saveId) const {
    const auto& path = challenge.ChallengePath();
    const int match = _challengesSave->GetCurrentMatch(saveId);
    if (match < 0 || match >= static_cast<int>(path.size()))
        return nullptr;
    const RewardDataPtr reward = _challengesUtility->GetRewardFromChallengeNode(path[static_cast<std::size_t>(match)]);
    // The menu's: outside it a cosmetic stays as it is.
    return reward && _fallbackRewards ? _fallbackRewards->GetReward(reward) : reward;
}

// Reads the snapshot and not the save, which has moved on by then: on a path of three the last win
// has a `matchBefore` of 2. Once the result is taken this answers false.
bool ChallengesService::IsLastMatchBeforeProcess(const ChallengeData& challenge) const {
    return _toShow && _toShow->challenge == &challenge && _toShow->result == App::GameResult::Win &&
           static_cast<int>(challenge.ChallengePath().size()) == _toShow->matchBefore + 1;
}

// The coins are granted before the function returns, while their flight runs on by itself. The
// flight keeps the address of `challenge`, which must therefore outlive it. An amount of zero or
// less gives nothing.
void ChallengesService::CollectFreeCoins(const ChallengeData& challenge) {
    if (challenge.FreeCoinsOnUnlock <= 0)
        return;
    const RewardDataPtr gold = CurrencyRewardData::Dynamic(_currencyDatabase->Gold(), challenge.FreeCoinsOnUnlock);
    RewardInfos granted = Grant(gold, NewChallengeUnlocked);
    ShowReward(gold, std::move(granted), &challenge, true).Forget();
}

// Gives no value for a challenge without a difficulty, path or running event, and when sizing
// throws. `StartGame` sizes the opponent again, so the one met need not have the numbers shown
// here.
std::optional<OpponentStats> ChallengesService::SizeForDisplay(const ChallengeData& challenge) {
    const int length = static_cast<int>(challenge.ChallengePath().size());
    const std::string saveId = GetSaveId(challenge);
    if (!challenge.Difficulty || length == 0 || saveId.empty())
        return std::nullopt;
    // A finished path shows the opponent of its last match.
    const int match = std::min(_challengesSave->GetCurrentMatch(saveId), length - 1);
    try {
        OpponentStats stats = _difficultyService->PopulateOpponentStats(challenge, saveId, match);
        // Stats that the sizing left out are filled with the player's own totals, so the display
        // has a value for everything in `PlayerStats`.
        for (const Combat::StatData* stat : _statDatabase->PlayerStats) {
            if (!stats.Contains(stat))
                stats.Set(stat, _gearUtility->GetTotalStat(stat));
        }
        return stats;
    } catch (const std::exception& error) {
        VornLog::LogWarning(LogTag, "The opponent of '{}' cannot be sized: {}", challenge.ChallengeId, error.what());
        return std::nullopt;
    }
}

// An opponent that cannot be sized reads as `Easy`, so this answer alone does not tell the two
// cases apart.
Combat::DifficultyLevel ChallengesService::GetDifficultyLevelInfo(const ChallengeData& challenge) {
    const std::optional<OpponentStats> stats = SizeForDisplay(challenge);
    return stats ? _difficultyLevelService->GetDifficultyLevel(*stats) : Combat::DifficultyLevel::Easy;
}

OpponentStats ChallengesService::GetDisplayedOpponentStats(const ChallengeData& challenge) {
    return SizeForDisplay(challenge).value_or(OpponentStats{});
}

// Records `result` for the first available challenge that has a save id and is not completed,
// without a match or a ticket. It goes through `RecordResult`, so a win grants its reward and
// moves the path on as a played one does. One call settles one challenge.
void ChallengesService::ResetChallengeData(App::GameResult result) {
    if (IsBusy())
        return;
    for (const ChallengeData* challenge : _availableChallenges) {
        const std::string saveId = GetSaveId(*challenge);
        if (saveId.empty() || _challengesSave->GetChallengeCompletedState(saveId) == ChallengeCompletedState::Completed)
            continue;
        // Both fields are set so that `RecordResult` recognises this challenge as the started one.
        CurrentChallenge = challenge;
        _startingSaveId = saveId;
        RecordResult({.Result = result, .Trigger = GameModeTrigger::Challenges, .ChallengeSaveId = saveId});
        return;
    }
}

// The reverse of `GetSaveId`, for a result whose started challenge is no longer held in memory. It
// gives null when the id fits no permanent challenge and no event that the services still know.
const ChallengeData* ChallengesService::FindBySaveId(const std::string& saveId) const {
    for (const ChallengeData* challenge : _permanentDatabase->Challenges()) {
        if (challenge->Uid == saveId)
            return challenge;
    }
    if (const DailyChallengeService* daily = GetDailyService(); daily && daily->EventData.id == saveId)
        return daily->CurrentDailyChallenge;
    if (const TimedChallengeService* timed = GetTimedService()) {
        for (const auto& [challengeId, info] : timed->EventInfos) {
            if (info->EventId() == saveId)
                return timed->GetChallengeData(challengeId);
        }
    }
    return nullptr;
}

// Raises the event on each call, even when the flag does not change.
void ChallengesService::SetStarting(bool starting) {
    _isStarting = starting;
    BusyChanged.Raise();
}

// A closed hub and an absent one both give null, so callers need a single test. Do not keep the
// pointer across a `co_await`; ask again.
IChallengesHub* ChallengesService::GetHub() const {
    return _hub && _hub->IsHubOpen() ? _hub.Get() : nullptr;
}

DailyChallengeService* ChallengesService::GetDailyService() const {
    return _dailyService.Get();
}

TimedChallengeService* ChallengesService::GetTimedService() const {
    return _timedService.Get();
}

} // namespace Challenges
