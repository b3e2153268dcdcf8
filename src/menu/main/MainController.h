#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "app/shell/state/MatchOutcome.h"
#include "app/ui_framework/screens/UISettingsData.h"
#include "core/currency/CurrencySave.h"
#include "world/tours/TourData.h"

// clang-format off
namespace App { class GameInfo; class PlayerSave; class ProjectInfo; }
namespace App { class AnalyticService; class ToastFeedback; }
namespace Challenges { struct ChallengeData; class ChallengesService; }
namespace Game { struct ModeData; struct ModeDatabase; }
namespace Kto::UiFramework { class UIFrame; }
namespace Progression { class RewardPathService; class RewardPathUnlockInfo; }
namespace Main { class MatchOutcomeService; }
namespace Shop { class PendingPlayRequest; }
// clang-format on

namespace Main {

class Campaign;
struct RoundEndDatabase;
class MatchmakingScreen;
class NavbarScreen;
class RoundEndSequenceManager;
class TransitionView;

/// The hinge between the menu and the matches. When the menu starts it takes in the outcome of the match just played
/// (or of one that the last run left pending in the save, whose rewards were granted as it ended), plays the round-end
/// sequence with it and opens the landing screen.
/// When the player presses Play it prepares the match, covers the menu and shows the search for an opponent, and when
/// that is over it loads the match.
///
/// A player still new on return from a match goes straight into a training match, with no way back.
class MainController : public Component, public IInjectionReady {
public:
    /// The longest that the round-end sequence waits for the live events' calendar, in seconds of game time.
    static constexpr double CalendarWaitSeconds = 4;

    void OnReady() override;

    /// The landing screen's Play.
    void Play();
    /// The tour selector's Play.
    void TryPlayTour(const TourData& tour);
    /// Loads the match of that mode, or of the one picked in GAME MODES.
    void PlayGame(const Game::ModeData* modeData);

private:
    bool SendNewPlayerToTraining();
    void InstallHandlers();
    /// Popups that wait for the round's end come after the special offers that the shop pops up as the menu starts.
    bool AreOffersSettled() const;
    void ApplyResult();
    void PlaySequence(const MatchOutcome& outcome);
    void GiveBackUnplayedMatch();
    Routine WaitForCalendarThenPlay(MatchOutcome outcome);
    void OpenLandingScreen();
    /// Behind the transition, from the menu's bars to the search for an opponent.
    void ShowMatchmaking();
    void Back();
    void ReturnFromMatchmaking();
    /// The challenges service has readied a match: the menu's bars give way to the search, under the challenge's name.
    void ShowChallengeMatchmaking(const Challenges::ChallengeData& challenge);
    void OnMatchmakingComplete();
    /// Back to the hub from a challenge's matchmaking or after its match, on the challenges tab.
    void HandleEndForChallenges();

    Inject<UIFrame> _uiFrame{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<GameInfo> _gameInfo{this};
    Inject<const TourDatabase> _tourDatabase{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<TransitionView> _transitionView{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<const Game::ModeDatabase> _modeDatabase{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<RoundEndSequenceManager> _roundEndSequenceManager{this};
    Inject<ProjectInfo> _projectInfo{this};
    Inject<const RoundEndDatabase> _roundEndDatabase{this};
    Inject<TaskQueue> _postRoundEnd{this, PostRoundEndQueue};
    Inject<Shop::PendingPlayRequest> _pendingPlayRequest{this};
    Inject<Campaign> _campaign{this};
    Inject<Progression::RewardPathService> _rewardPathService{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<Challenges::ChallengesService> _challengesService{this};
    Inject<MatchOutcomeService> _outcomes{this};

    const UISettingsData* uiSettingsData = nullptr;

    Ref<MatchmakingScreen> _matchmaking;
    Ref<NavbarScreen> _navbar;
    /// Keeps a second press from starting a second transition while one is under way.
    bool _isClickBlocked = false;

    DESCRIBE(MainController, (Component), uiSettingsData)
};

} // namespace Main
