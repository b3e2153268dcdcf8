#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/ScrollView.h"
#include "events/win_streak/WinStreakPathService.h"
#include "events/win_streak/screens/PathPrompts.h"

// clang-format off
namespace App { class AnalyticService; class IRoadUnlocks; }
namespace Rewards { class RewardSequenceManager; class RewardUtility; }
// clang-format on

namespace Events::WinStreakPath::UI {

class KeepPlayingController;
class ProgressController;
class TierController;

/// How the path screen is opened: for an event, and with the help that opens the path's first round.
struct ScreenParameters {
    std::string EventId;
    /// The path has just opened for the player.
    bool ShowIntro = false;
};

/// One event's round as a path of tiers climbing from its start at the bottom, with the player's runner on it. After
/// a match it plays what the match did: the runner reaches a node and collects it, the round is cashed out or run to
/// its end, the player picks a branch, or a lost streak is kept for a price or an ad, or given up. Everything a round
/// pays is granted and written before any chest is revealed.
class WinStreakPathScreen final : public UIScreenWith<ScreenParameters> {
public:
    /// The rewards' placement and source.
    static constexpr const char* EventKey = "win_streak_path";

private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

    Routine OpenWhenInjected();
    bool TryInitialize();
    void BuildTiers();
    void UpdateRoundTexts();
    void Refresh();
    void HideAll();

    Routine PlayCharacterProgress(bool wasDirty);
    Routine PlayMilestoneProgress();
    Routine PlayProgressBar(int winCount);
    void TryCompletePath();
    Routine TryPromptCashOut();
    Routine TryPromptBranchingPath();
    void CompletePath(PathCompleteController::State state);
    void OnPathCompleteContinue();
    Routine GrantAndStartRound();
    Routine TryStartRound();
    Routine ScrollFromEndToStart();

    void OnKeepPlaying(const std::string& keepType);
    void OnGiveUp();

    void RefreshPath(int winCount);
    void SetPathDisabledFrom(int tierIndex, int nodeIndex);
    void PlaceRunner(Ref<TierController> tier, int nodeIndex, float progress);
    Vec2 FindRunnerGoal(const Ref<TierController>& tier, int nodeIndex, float progress) const;
    float FindScrollFor(Vec2 runnerPosition) const;
    void AutoScroll();
    void ShowPrize(int winCount);
    void RestartReminder(bool withSound);
    static void Restart(const Ref<Node>& node);

    std::vector<Rewards::RawRewardData> GetRemainingRewardsFrom(int tierIndex, int nodeIndex, bool include) const;
    const EventSave* GetRecord() const;
    const std::string& GetEventId() const { return Parameters.EventId; }
    Ref<WinStreakPathService::EventInfo> FindEventInfo() const;
    Ref<TierController> GetTierView(int tierIndex) const;
    void Track(const std::string& name, std::optional<std::string> keepType = {});

    Inject<WinStreakPathService> _service{this};
    Inject<Rewards::RewardUtility> _rewardUtility{this};
    Inject<Rewards::RewardSequenceManager> _rewardSequenceManager{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};

    Prefab<TierController> tierTemplate;
    Ref<RectTransform> tierContainer;
    Ref<PathSelectorController> pathSelector;
    Ref<CashOutController> cashOut;
    Ref<KeepPlayingController> keepPlaying;
    Ref<PathCompleteController> pathComplete;
    Ref<RoundIntroController> roundIntro;
    Ref<ProgressController> runner;
    Ref<Node> startMarker;
    Ref<Node> helpPanel;
    Ref<Button> helpButton;
    Ref<Button> helpCloseButton;
    Ref<Button> closeButton;
    Ref<ScrollView> scrollView;
    Ref<Label> timerText;
    Ref<Label> roundText;
    Ref<Label> roundIntroText;
    Ref<Label> winCountText;
    Ref<Node> prizePanel;
    Ref<Rewards::RewardContainer> prizeRewards;
    Ref<Node> reminderMessage;
    const AudioData* reminderSound = nullptr;
    Ref<Node> streakIncreaseMessage;
    std::string roundLabelVariant;
    std::string roundIntroLabelVariant;
    float progressDelay = 1;
    float progressTime = 1;
    float delayBeforeNodeReached = 0.3f;
    float delayBeforeNodeAcquired = 0.6f;
    float delayBeforeRewardAcquired = 1;
    float delayBeforeCloseButton = 1.5f;
    float delayBeforeNextRoundScroll = 2;
    float nextRoundScrollDuration = 2;
    /// How far above a reached node, in units, the runner stands before it climbs on.
    float runnerLiftAtNode = 0;

    Ref<WinStreakPathService::EventInfo> _info;
    const RoundData* _round = nullptr;
    std::vector<Ref<TierController>> _tierViews;
    std::vector<Rewards::RawRewardData> _rewardBuffer;
    std::string _roundTextFormat;
    std::string _roundIntroTextFormat;
    /// A cash-out or the path's end has taken over from the milestone.
    bool _isRoundEnding = false;
    std::optional<bool> _cashOutChoice;
    std::optional<int> _pathChoice;
    bool _isIntroDone = false;

    DESCRIBE(WinStreakPathScreen, (UIScreen), tierTemplate, tierContainer, pathSelector, cashOut, keepPlaying,
             pathComplete, roundIntro, runner, startMarker, helpPanel, helpButton, helpCloseButton, closeButton,
             scrollView, timerText, roundText, roundIntroText, winCountText, prizePanel, prizeRewards, reminderMessage,
             reminderSound, streakIncreaseMessage, roundLabelVariant, roundIntroLabelVariant, progressDelay,
             progressTime, delayBeforeNodeReached, delayBeforeNodeAcquired, delayBeforeRewardAcquired,
             delayBeforeCloseButton, delayBeforeNextRoundScroll, nextRoundScrollDuration, runnerLiftAtNode)
};

} // namespace Events::WinStreakPath::UI
