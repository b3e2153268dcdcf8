#pragma once

#include "app/events/IEventBus.h"
#include "app/prefs/ISavableDataFactory.h"
#include "app/shell/state/GameResult.h"
#include "challenges/ChallengeData.h"
#include "challenges/ChallengesDifficultyService.h"
#include "challenges/ChallengesSave.h"
#include "challenges/IChallengesHub.h"
#include "combat/difficulty/DifficultyLevelSettingsData.h"
#include "progression/round_end/IChallengeResults.h"

// clang-format off
namespace App { class AnalyticService; class ChallengesConfigs; struct CurrencyDatabase; class GameInfo; class IShopSections; class PlayerSave; class ProjectInfo; class ToastFeedback; }
namespace Combat { class DifficultyLevelService; class GearUtility; struct StatDatabase; }
namespace Core { class CurrencySave; struct CurrencyData; }
namespace Game { struct ModeDatabase; }
namespace Kto::UiFramework { class UIFrame; }
namespace Rewards { class FallbackRewardService; class RewardProcessor; }
namespace Shop { class PendingPlayRequest; }
// clang-format on

namespace Challenges {

class ChallengesDifficultyService;
class ChallengesSave;
class ChallengesUtility;
class DailyChallengeService;
class TimedChallengeService;

/// Runs the challenges: it charges for a match, readies and starts it, records its result as the match ends and shows
/// it once the player is back in the hub. The hub and its entries drive it; the menu shows the matchmaking between.
///
/// A result is recorded exactly once, for the challenge and the entry that were stored when its match started, and
/// goes to the disk with the match's own. Until the hub has shown it, the entries show the challenge as it stood
/// before (`GetShownMatch`, `GetShownState`), so that the hub can play the win or the loss.
class ChallengesService : public Object, public IInjectionReady, public Main::IChallengeResults {
public:
    static constexpr const char* TicketUsedEvent = "challenge-ticket-used";
    static constexpr const char* TicketReturnedEvent = "challenge-ticket-returned";
    static constexpr const char* GemUsedEvent = "challenge-gem-used-for-reset";
    static constexpr const char* ChallengesRewardClaim = "challenges_reward_claim";
    static constexpr const char* NewChallengeUnlocked = "challenges_new_free_coin";
    static constexpr const char* ChallengeIdKey = "challenge_id";

    /// The match is ready, paid for as it starts: the menu covers the screen, shows the matchmaking under the
    /// challenge's title, and then calls `LoadMatch`, or `CancelMatch` on Back.
    Event<const ChallengeData&> MatchRequested;
    /// Raised when a result starts and ends being recorded, and when a match starts or is called off: entries grey
    /// their Play button while `IsBusy`.
    Event<> BusyChanged;

    /// The challenge being played or whose result is being recorded. Only a match started from the hub sets it.
    const ChallengeData* CurrentChallenge = nullptr;

    void OnReady() override;

    /// The entry of the save that a challenge's progress lives in: its uid when permanent, the running calendar
    /// event's id when timed or daily. Empty for a timed or daily challenge that no event runs.
    std::string GetSaveId(const ChallengeData& challenge) const;
    /// "permanent", "daily" or "timed".
    static std::string ChallengeTypeString(ChallengeType type);

    /// Rebuilds the permanent challenges' paths from the backend's configuration.
    void InitializeRemoteConfig();

    // The entries' buttons.

    /// Short of tickets, toasts and opens the shop at its tickets. Otherwise sizes the opponent first, and only then
    /// books the tickets (paid as the match starts) and asks the menu for the match.
    void OnPlayClicked(const ChallengeData& challenge);
    /// Pays the gems and makes a failed challenge playable again.
    void OnResetClicked(const ChallengeData& challenge);
    /// Opening a newly unlocked challenge: its gold flies and is granted.
    void CollectFreeCoins(const ChallengeData& challenge);

    // The menu's side of the start.

    /// Once the matchmaking is done: loads the challenge's mode and counts the attempt. The match plays in the
    /// challenge's mode, and the mode that the player picked in GAME MODES is kept aside for `GiveBackPickedMode`.
    void LoadMatch();
    /// Back in the menu: the mode that the player picked is the selected one again, however the challenge's match
    /// ended, the game's end included. Nothing when no challenge's match has played since.
    void GiveBackPickedMode();
    /// Back from the matchmaking: nothing of the match stays behind.
    void CancelMatch();
    /// The match that was started could not be set up and never began: its tickets come back, and nothing of it
    /// waits for a result.
    void GiveBackUnplayedMatch();

    // A result: recorded as the match ends, shown by the hub.

    /// The match's end, before the saves commit: only a `Win` wins. Writes the challenge's progress, grants its prize
    /// and tells the missions, within the call; the hub shows it later. An outcome of no challenge changes nothing.
    void RecordResult(const App::MatchOutcome& outcome) override;
    /// Call whenever the hub opens. True while a recorded result waits to be shown.
    bool OnChallengesScreenOpened();
    /// The result waiting to be shown, if any.
    std::optional<App::GameResult> GetResultToShow() const;
    /// Shows the waiting result, a win: the hub plays the match just won and flies its prize, which the match's end
    /// granted. The task ends when the hub has shown it and refreshed, or at once without a hub. A second call, one
    /// with nothing waiting, or one for a result that is no win, does nothing.
    Task<> ProcessWin();
    /// Shows the waiting result as a loss, as any result but a `Win` is: a daily challenge plays its failed state.
    /// Does nothing as `ProcessWin` does.
    Task<> ProcessLoss();
    /// A result is being recorded or a match is starting: no second start may begin.
    bool IsBusy() const { return _isProcessing || _isStarting; }

    /// The matches won and the state of an entry as the hub shows them: as they stood before the result that waits to
    /// be shown, otherwise as saved.
    int GetShownMatch(const std::string& saveId) const;
    ChallengeCompletedState GetShownState(const std::string& saveId) const;
    /// A result recorded under this entry waits to be shown; what the entry works out for itself is not saved then.
    bool IsShowingResult(const std::string& saveId) const;

    /// The reward of the challenge's next match; null once its path is done.
    RewardDataPtr GetRewardForChallenge(const ChallengeData& challenge) const;
    /// The match just won is the last of the path, and its result is not recorded yet.
    bool IsLastMatchBeforeProcess(const ChallengeData& challenge) const;
    /// Marks the challenge completed and plays the hub's completion.
    Task<> CompleteChallenge(const ChallengeData* challenge);
    /// The difficulty that the entry shows, from a freshly sized opponent: Easy without a difficulty. A finished path
    /// shows its last match.
    Combat::DifficultyLevel GetDifficultyLevelInfo(const ChallengeData& challenge);
    /// The opponent that the info popup shows, sized like the entry's; a stat that the sizing leaves out reads as the
    /// player's own. Empty without a difficulty.
    OpponentStats GetDisplayedOpponentStats(const ChallengeData& challenge);

    /// The challenges that the hub lists now, in its order.
    void ClearAvailableChallenges() { _availableChallenges.clear(); }
    void AddAvailableChallenges(const ChallengeData* challenge) { _availableChallenges.push_back(challenge); }
    /// For the debug page: a result as if the first listed challenge that is not completed had just been played;
    /// the hub then records it as after a real match.
    void ResetChallengeData(App::GameResult result);

private:
    /// A result recorded and waiting to be shown.
    struct Processing {
        const ChallengeData* challenge = nullptr;
        std::string saveId;
        App::GameResult result = App::GameResult::Lose;
        int matchBefore = 0;
        ChallengeCompletedState stateBefore = ChallengeCompletedState::Locked;
        /// Granted already; null when the win earned nothing.
        RewardDataPtr reward;
        RewardInfos granted;
        bool completesPath = false;
    };

    void OnContextChanged();
    bool SpendCurrency(int amount, const Core::CurrencyData* currency, const std::string& placement, bool deferred);
    void OpenShopUI() const;
    void Toast(std::string message) const;
    void HandleGameModeSettings(const ChallengeData& challenge);
    void StartGame(const ChallengeData& challenge, const std::string& saveId);
    /// The player's own pick, before a challenge's match selects its mode.
    void KeepPickedMode();
    void HandleChallengeStartAnalytics(const std::string& saveId);
    const ChallengeData* FindBySaveId(const std::string& saveId) const;
    RewardDataPtr GetReward(const ChallengeData& challenge, const std::string& saveId) const;
    void RecordWin(Processing& processing);
    /// Takes the waiting result for showing, if it is what the caller shows.
    std::optional<Processing> TakeResultToShow(bool asWin);
    Task<> ShowWin(Processing processing);
    Task<> ShowDailyLoss(Processing processing);
    /// Grants at once; the hub's bar waits for the flight that `ShowReward` plays.
    RewardInfos Grant(const RewardDataPtr& reward, const std::string& placement);
    /// What was granted flies to its bar, or a chest's contents are revealed, while the hub is open.
    Task<> ShowReward(RewardDataPtr reward, RewardInfos granted, const ChallengeData* challenge, bool fromCenter);
    Task<> CompleteChallenge(const ChallengeData* challenge, std::string saveId);
    /// Waits for an animation of the hub; its cancellation or failure does not stop what comes after.
    static Task<> AwaitHub(Task<> wait);
    std::optional<OpponentStats> SizeForDisplay(const ChallengeData& challenge);
    void TrackCompletion(const Processing& processing);
    void EndProcessing();
    void SetStarting(bool starting);
    /// Null while the hub is not open: the result is then recorded without its animations.
    IChallengesHub* GetHub() const;
    DailyChallengeService* GetDailyService() const;
    /// Whether the live event that this save id belongs to is over; false for a challenge of no live event.
    bool HasEnded(const std::string& saveId) const;
    TimedChallengeService* GetTimedService() const;

    Inject<App::GameInfo> _gameInfo{this};
    Inject<ChallengesSave> _challengesSave{this};
    Inject<App::PlayerSave> _playerSave{this};
    Inject<App::ProjectInfo> _projectInfo{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<ChallengesUtility> _challengesUtility{this};
    Inject<Combat::DifficultyLevelService> _difficultyLevelService{this};
    Inject<Combat::GearUtility> _gearUtility{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<ChallengesDifficultyService> _difficultyService{this};
    Inject<const PermanentChallengesDatabase> _permanentDatabase{this};
    Inject<App::ChallengesConfigs> _challengesConfigs{this};
    Inject<IEventBus> _eventBus{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<const Game::ModeDatabase> _modeDatabase{this};
    // What comes and goes with the menu, or with a calendar event.
    Inject<Shop::PendingPlayRequest> _pendingPlayRequest{this, WhileBound};
    Inject<Kto::UiFramework::UIFrame> _frame{this, WhileBound};
    Inject<App::IShopSections> _shopSections{this, WhileBound};
    Inject<Rewards::FallbackRewardService> _fallbackRewards{this, WhileBound};
    Inject<IChallengesHub> _hub{this, WhileBound};
    Inject<DailyChallengeService> _dailyService{this, WhileBound};
    Inject<TimedChallengeService> _timedService{this, WhileBound};

    std::vector<const ChallengeData*> _availableChallenges;
    /// A result that the match's end has recorded and paid, which the hub is still to show.
    std::optional<Processing> _toShow;
    /// The prize of the match being played, drawn as it started.
    RewardDataPtr _stake;
    bool _isProcessing = false;
    bool _isStarting = false;
    /// The entry of the match being started, for `LoadMatch`.
    std::string _startingSaveId;
};

} // namespace Challenges
