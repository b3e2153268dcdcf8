/*
 * Runs the path screen of a win streak event, from laying out the round's tiers to playing out the
 * result of the last game. Opening leads through TryInitialize, which finds the event, record and
 * round and builds the tier views, to Refresh, which draws the path and picks a routine by the
 * record's pending result. A win moves the runner with the stored count still one short, and may
 * then complete the path, offer a cash-out or ask for a branch before the count is raised. A loss
 * offers to keep playing or give up. The routines share _round, _rewardBuffer and _isRoundEnding,
 * and need a successful TryInitialize first.
 */
#include "events/win_streak/screens/WinStreakPathScreen.h"

#include "app/analytics/AnalyticService.h"
#include "app/features/IRoadUnlocks.h"
#include "core/toolbox/values/TimeSpanExtensions.h"
#include "engine/tween/Tweens.h"
#include "events/win_streak/WinStreakPathRoute.h"
#include "events/win_streak/WinStreakPathRules.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "events/win_streak/screens/KeepPlayingController.h"
#include "events/win_streak/screens/ProgressController.h"
#include "events/win_streak/screens/RewardLists.h"
#include "events/win_streak/screens/TierController.h"
#include "rewards/granting/RewardUtility.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/reveal/screens/RewardContainer.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"

namespace Events::WinStreakPath::UI {
namespace {

/// Where the runner is kept in the view, from its top (0) to its bottom (1): low, with the way ahead above it.
constexpr float RunnerPlace = 0.7f;

} // namespace

void WinStreakPathScreen::OnCreated() {
    keepPlaying->Continue.Subscribe(this, &WinStreakPathScreen::OnKeepPlaying);
    keepPlaying->Cancelled.Subscribe(this, &WinStreakPathScreen::OnGiveUp);
    helpButton->OnClick.Subscribe(this, [this] { helpPanel->SetActive(true); });
    helpCloseButton->OnClick.Subscribe(this, [this] { helpPanel->SetActive(false); });
    closeButton->OnClick.Subscribe(this, &WinStreakPathScreen::Close);
    // The labels' first texts serve as format strings, so they are kept before UpdateRoundTexts
    // overwrites them with finished text that has no placeholders left.
    _roundTextFormat = roundText->GetText();
    _roundIntroTextFormat = roundIntroText->GetText();
}

void WinStreakPathScreen::OnOpened() {
    // Nothing of the last visit, not even its close button, shows while the path is being laid out.
    HideAll();
    StartRoutine(OpenWhenInjected());
}

void WinStreakPathScreen::OnClosed() {
    // The event info is owned by the service and can outlive this visit, so its handler is removed
    // here rather than left to write into a closed screen.
    if (_info)
        _info->TimeChanged.Unsubscribe(this);
    StopAllRoutines();
}

Routine WinStreakPathScreen::OpenWhenInjected() {
    co_await Wait::Until([this] { return _service && _rewardUtility && _analyticService; });
    // Closing stops all routines, perhaps in the middle of a round end, which would leave the flag
    // set and cut the next milestone short.
    _isRoundEnding = false;
    if (Parameters.ShowIntro) {
        StartRoutine(TryStartRound());
    } else if (TryInitialize()) {
        Refresh();
        co_await Wait::NextFrame();
        AutoScroll();
    } else {
        // Nothing to play: the player can only leave.
        closeButton->GetNode().SetActive(true);
    }
    if (_info) {
        // Removing the handler first keeps it single when the screen is opened again. The label is
        // also filled at once below, since the handler runs only at the next time change.
        _info->TimeChanged.Unsubscribe(this);
        _info->TimeChanged.Subscribe(
            this, [this] { timerText->SetText(Kto::Toolbox::TimeSpanExtensions::ToText(_info->TimeLeft(), 2)); });
        timerText->SetText(Kto::Toolbox::TimeSpanExtensions::ToText(_info->TimeLeft(), 2));
    }
}

// The close button is hidden with the panels, so each way on from here has to show it again or
// close the screen: PlayCharacterProgress and OnKeepPlaying show it, PlayMilestoneProgress ends in
// Close or in a new round.
void WinStreakPathScreen::HideAll() {
    for (const Ref<Node>& node :
         {Ref<Node>{&pathSelector->GetNode()}, Ref<Node>{&cashOut->GetNode()}, Ref<Node>{&keepPlaying->GetNode()},
          Ref<Node>{&pathComplete->GetNode()}, Ref<Node>{&closeButton->GetNode()}, helpPanel, prizePanel,
          Ref<Node>{&roundIntro->GetNode()}, reminderMessage, streakIncreaseMessage})
        node->SetActive(false);
}

// Returns false, with everything hidden, when the event, its record or its round is missing or the
// record does not fit the round. On true, _info, _round and _tierViews belong together, which
// Refresh and the routines take for granted.
bool WinStreakPathScreen::TryInitialize() {
    HideAll();
    _info = FindEventInfo();
    const EventSave* record = GetRecord();
    const RoundData* round = _info && record ? _service->GetRoundAt(*_info) : nullptr;
    if (!round)
        return false;
    // A save from outside may name a tier or node that the round does not have.
    if (!IsOnRound(*round, record->TierIndex, record->NodeIndexes)) {
        Log::Warning("The win streak event '{}' cannot show its path: its record stands at tier {} off the round",
                     GetEventId(), record->TierIndex);
        return false;
    }
    // The comparison is by address: the same round keeps its tier views, and Refresh alone brings
    // them up to date. TryStartRound clears _round to force a rebuild.
    if (round == _round)
        return true;
    // Set before the calls below, as BuildTiers and UpdateRoundTexts read the member.
    _round = round;
    BuildTiers();
    keepPlaying->Initialize(*_round, GetEventId());
    UpdateRoundTexts();
    return true;
}

void WinStreakPathScreen::BuildTiers() {
    // Only children that carry a TierController go; other children of the container stay.
    for (const Ref<Node>& child : tierContainer->GetNode().ListChildren())
        if (child->GetComponent<TierController>())
            child->DestroyNow();
    _tierViews.clear();
    const EventSave& record = *GetRecord();
    // Each view is moved to the front but appended to _tierViews, so the two orders are opposite.
    // With three tiers the children read tier_2, tier_1, tier_0, while _tierViews[0] is still the
    // first tier. The index into _tierViews is the tier index everywhere else.
    for (std::size_t t = 0; t < _round->tiers.size(); ++t) {
        const Ref<TierController> view = tierTemplate.Instantiate(&tierContainer->GetNode());
        tierContainer->RebuildNow();
        view->Initialize(_round->tiers[t], t > 0 ? &_round->tiers[t - 1] : nullptr, record);
        view->GetNode().name = fmt::format("tier_{}", t);
        // The first tier ends up at the bottom, where the path starts.
        view->GetNode().SetAsFirstSibling();
        _tierViews.push_back(view);
    }
    startMarker->SetAsLastSibling();
    // The runner goes last, behind the start marker, after all tiers have been put in front.
    runner->GetNode().SetAsLastSibling();
}

void WinStreakPathScreen::UpdateRoundTexts() {
    const EventSave& record = *GetRecord();
    // The onboarding round counts only while the player is not yet onboarded and the event has
    // such a round at all.
    const bool playsOnboarding =
        !_service->GetSave()->IsOnboarded() && !_info->EventContent.onboardingRound.tiers.empty();
    const RoundNumber number = GetRoundNumber(_info->EventContent, *_round, playsOnboarding, record.CompleteCount);
    // Only a mode with an end has a total to show; the other modes use label variants that take
    // the position alone. The formats are known only at run time, and fmt throws on a placeholder
    // without an argument, so a label may use at most these two values.
    if (_info->EventContent.roundMode == RoundMode::End) {
        roundText->SetText(fmt::format(fmt::runtime(_roundTextFormat), number.position, number.total));
        roundIntroText->SetText(fmt::format(fmt::runtime(_roundIntroTextFormat), number.position, number.total));
    } else {
        roundText->SetText(fmt::format(fmt::runtime(roundLabelVariant), number.position));
        roundIntroText->SetText(fmt::format(fmt::runtime(roundIntroLabelVariant), number.position));
    }
}

void WinStreakPathScreen::Refresh() {
    const EventSave& record = *GetRecord();
    // Copied before the flag is cleared below, because the routine that plays the progress still
    // needs it.
    const bool wasDirty = record.IsDirty;
    // A dirty record holds a win that the path has not shown yet. With WinCount 5 the path is
    // drawn at 4, and PlayCharacterProgress then moves the runner from 4 to 5. A record that is
    // not dirty is drawn where it stands.
    RefreshPath(wasDirty ? record.WinCount - 1 : record.WinCount);
    _rewardBuffer = _service->GetRewardsUpUntilWinCount(GetEventId(), record.WinCount);
    if (!record.PendingResult) {
        StartRoutine(PlayCharacterProgress(wasDirty));
    } else if (*record.PendingResult == App::GameResult::Win) {
        StartRoutine(PlayMilestoneProgress());
    } else if (*record.PendingResult == App::GameResult::Lose) {
        Track("win_streak_path_streak_lost");
        keepPlaying->GetNode().SetActive(true);
        keepPlaying->SetRewards(_rewardBuffer);
    } else {
        // A result that the path has no rule for, as a save from outside may hold: the player can only leave.
        closeButton->GetNode().SetActive(true);
    }
    // Cleared once the routine has been chosen, so the next opening draws the count directly
    // instead of playing the same win again.
    _service->GetSave()->SetDirty(false, GetEventId());
}

Routine WinStreakPathScreen::PlayCharacterProgress(bool wasDirty) {
    if (wasDirty)
        co_await PlayProgressBar(GetRecord()->WinCount);
    // The player can leave only after the runner has arrived.
    closeButton->GetNode().SetActive(true);
    if (!_rewardBuffer.empty())
        ShowPrize(GetRecord()->WinCount);
}

// The stored count stays one behind until the end, so the steps below all work with WinCount + 1.
// With a record at 9 the runner moves to 10, the prompts compare 10 with the node, and only then
// is 10 stored. Raising it earlier would make each of them count one win too many.
Routine WinStreakPathScreen::PlayMilestoneProgress() {
    const std::string eventId = GetEventId();
    Restart(streakIncreaseMessage);
    winCountText->SetText(fmt::format("{}", GetRecord()->WinCount + 1));
    co_await PlayProgressBar(GetRecord()->WinCount + 1);
    TryCompletePath();
    // CompletePath sets the flag and hands over to the path-complete panel. Going on would raise
    // the count and close the screen beneath it. The cash-out prompt can end the round in the same
    // way, hence the second check.
    if (_isRoundEnding)
        co_return;
    co_await TryPromptCashOut();
    if (_isRoundEnding)
        co_return;
    co_await TryPromptBranchingPath();
    WinStreakPathSave& save = *_service->GetSave();
    // The pending result is cleared only after the prompts are answered. Until then the record
    // still says that a win is waiting, so leaving the screen early lets the next Refresh play the
    // milestone again.
    save.IncrementWinCount(eventId);
    save.ClearPendingResult(eventId);
    // If the tier index has moved on, this redraws the runner in the next tier and dims a branch
    // that was passed over.
    RefreshPath(GetRecord()->WinCount);
    RestartReminder(true);
    co_await Wait::Seconds(delayBeforeCloseButton);
    Close();
}

// Moves the runner through the last win, from winCount - 1 to winCount, along the record's current
// node. A progress of 1 or more means that the node is reached, and only then are its rewards
// shown as acquired.
Routine WinStreakPathScreen::PlayProgressBar(int winCount) {
    co_await Wait::Seconds(progressDelay);
    const EventSave& record = *GetRecord();
    const int tierIndex = record.TierIndex;
    const int nodeIndex = record.NodeIndexes.at(tierIndex);
    const Ref<TierController> tier = GetTierView(tierIndex);
    if (!tier)
        co_return;
    const float target = GetNodeProgress(*_round, tierIndex, nodeIndex, winCount);
    runner->SetProgressWinCount(winCount);
    // The goal is worked out from positions and sizes in the container, so the layout has to be
    // current first.
    tierContainer->RebuildNow();
    const Vec2 goal = FindRunnerGoal(tier, nodeIndex, target);
    const Ref<RectTransform> runnerRect = runner->GetNode().GetComponent<RectTransform>();
    const float from = GetNodeProgress(*_round, tierIndex, nodeIndex, winCount - 1);

    runner->OnMoveStart();
    runner->SetCursorVisible(true);
    // Scroll and bar are started without waiting and share their duration with the runner's move,
    // so the single wait below covers all three.
    scrollView->ScrollTo(FindScrollFor(goal), progressTime).Forget();
    Tweens::Between(tier, from, target, progressTime,
                    [tier, nodeIndex](float progress) { tier->SetProgressAt(nodeIndex, progress); });
    co_await Tweens::MoveAnchored(runnerRect, goal, progressTime).SetEase(Ease::InOutQuad);
    runner->SetCursorVisible(target < 1);
    runner->OnMoveOver(target);
    if (target < 1)
        co_return;

    co_await Wait::Seconds(delayBeforeNodeReached);
    tier->NotifyNodeReached(nodeIndex);
    tier->SetRewardAcquiredAt(nodeIndex, true);
    co_await Wait::Seconds(delayBeforeNodeAcquired);
    // The prize panel first shows the pot as it was before this win; the node's own rewards join
    // it a second later, so the player sees them being added.
    ShowPrize(winCount - 1);
    co_await Wait::Seconds(1);
    prizeRewards->AddRewards(ShareRewards(_service->GetRewardAtNode(GetEventId(), tierIndex, nodeIndex)), true, false);
    co_await Wait::Seconds(delayBeforeRewardAcquired);
}

void WinStreakPathScreen::TryCompletePath() {
    const EventSave& record = *GetRecord();
    const int nodeIndex = record.NodeIndexes.at(record.TierIndex);
    const NodeData& node = _round->tiers.at(record.TierIndex).nodes.at(nodeIndex);
    // The round is complete only at a node with nothing after it. With a node at 10 wins, a stored
    // 9 passes since 9 + 1 >= 10, while a stored 8 does not.
    if (record.WinCount + 1 >= node.winCount && IsPathEnd(*_round, record.TierIndex, nodeIndex))
        CompletePath(PathCompleteController::State::Complete);
}

Routine WinStreakPathScreen::TryPromptCashOut() {
    const EventSave& record = *GetRecord();
    const int tierIndex = record.TierIndex;
    const int nodeIndex = record.NodeIndexes.at(tierIndex);
    // No offer is made between nodes: with a node at 10 and a stored 5, 5 + 1 < 10 and the routine
    // ends at once.
    if (record.WinCount + 1 < _round->tiers.at(tierIndex).nodes.at(nodeIndex).winCount)
        co_return;
    prizePanel->SetActive(false);
    // Shown first: its reward lists make their cards only while they are on.
    cashOut->GetNode().SetActive(true);
    // What lies ahead, on every way on, summed as the node cards sum theirs.
    cashOut->Initialize(_service->GetRewardsUpUntilWinCount(GetEventId(), record.WinCount + 1),
                        CombineNodeRewards(GetRemainingRewardsFrom(tierIndex, nodeIndex, false)));
    // The optional separates no answer yet from the answer false, which means continue. An answer
    // left from an earlier prompt would end the wait immediately.
    _cashOutChoice.reset();
    cashOut->CashOutSelected.Subscribe(this, [this] { _cashOutChoice = true; });
    cashOut->ContinueSelected.Subscribe(this, [this] { _cashOutChoice = false; });
    co_await Wait::Until([this] { return _cashOutChoice.has_value(); });
    cashOut->CashOutSelected.Unsubscribe(this);
    cashOut->ContinueSelected.Unsubscribe(this);
    if (*_cashOutChoice) {
        Track("win_streak_path_cash_out");
        cashOut->GetNode().SetActive(false);
        // Sets _isRoundEnding, by which PlayMilestoneProgress knows that it must stop after this
        // prompt.
        CompletePath(PathCompleteController::State::CashOut);
        co_return;
    }
    Track("win_streak_path_continue_path");
    cashOut->GetNode().SetActive(false);
    if (const Ref<TierController> tier = GetTierView(tierIndex))
        tier->SetRewardAcquiredAt(nodeIndex, true);
}

// Moves the record on to the next tier once the current node is reached, asking for a branch only
// if there is a choice. PlayMilestoneProgress gets here only when the round is not ending, so a
// next tier is expected.
Routine WinStreakPathScreen::TryPromptBranchingPath() {
    const EventSave& record = *GetRecord();
    const int tierIndex = record.TierIndex;
    const int nodeIndex = record.NodeIndexes.at(tierIndex);
    if (record.WinCount + 1 < _round->tiers.at(tierIndex).nodes.at(nodeIndex).winCount)
        co_return;
    const int nextTier = tierIndex + 1;
    // Without a choice, the node index last added to the record is used for the next tier too.
    int nextNode = record.NodeIndexes.back();
    if (IsChoiceAfter(*_round, tierIndex)) {
        const std::vector<NodeData>& nodes = _round->tiers.at(nextTier).nodes;
        prizePanel->SetActive(false);
        pathSelector->GetNode().SetActive(true);
        pathSelector->SetButtonCount(static_cast<int>(nodes.size()));
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            const int index = static_cast<int>(j);
            pathSelector->SetRemainingRewards(index,
                                              CombineNodeRewards(GetRemainingRewardsFrom(nextTier, index, true)));
            // The win just played is not stored yet, hence the extra 1. If a branch ends at 15
            // wins and the record holds 9, the button shows 15 - 9 - 1 = 5 wins to go.
            pathSelector->SetRemainingWinCountAt(GetMaxWinCountFrom(*_round, nextTier, index) - record.WinCount - 1,
                                                 index);
        }
        _pathChoice.reset();
        pathSelector->PathSelected.Subscribe(this, [this](int index) { _pathChoice = index; });
        co_await Wait::Until([this] { return _pathChoice.has_value(); });
        pathSelector->PathSelected.Unsubscribe(this);
        pathSelector->GetNode().SetActive(false);
        nextNode = *_pathChoice;
    }
    WinStreakPathSave& save = *_service->GetSave();
    // The node index and the tier index must advance together: NodeIndexes holds one entry for
    // each tier entered, and other methods read it at TierIndex.
    save.AddNodeIndex(nextNode, GetEventId());
    save.SetTierIndex(nextTier, GetEventId());
}

void WinStreakPathScreen::CompletePath(PathCompleteController::State state) {
    // The milestone ends here: the win count is not raised, the round end takes over.
    _isRoundEnding = true;
    prizePanel->SetActive(false);
    // The win that ended the round is not in the stored count, so the panel asks for one more.
    _rewardBuffer = _service->GetRewardsUpUntilWinCount(GetEventId(), GetRecord()->WinCount + 1);
    pathComplete->GetNode().SetActive(true);
    pathComplete->Initialize(_rewardBuffer, state);
    // Dropping an older subscription first makes sure that one press starts one grant.
    pathComplete->Continue.Unsubscribe(this);
    pathComplete->Continue.Subscribe(this, &WinStreakPathScreen::OnPathCompleteContinue);
    if (state == PathCompleteController::State::Complete)
        Track("win_streak_path_round_complete");
}

void WinStreakPathScreen::OnPathCompleteContinue() {
    pathComplete->Continue.Unsubscribe(this);
    pathComplete->GetNode().SetActive(false);
    StartRoutine(GrantAndStartRound());
}

// The service grants the whole round and writes the save before the first chest opens, so that a quit during a
// reveal neither loses what comes after it nor pays it twice.
Routine WinStreakPathScreen::GrantAndStartRound() {
    const WinStreakPathService::GrantedPot pot = _service->CompleteRound(GetEventId());
    for (const auto& [raw, granted] : pot.chests) {
        // Held for the reveal: the reward data owns the chest's description.
        const Core::RewardDataPtr reward = _rewardUtility->GetRewardFromRaw(raw);
        const auto* chest = dynamic_cast<const Rewards::ChestRewardData*>(reward.get());
        // A chest without a usable description has no reveal, but its contents were granted with
        // the round, so skipping it costs nothing.
        if (!chest || !chest->ChestData)
            continue;
        // Each reveal has its own flag, shared with its handler, and the next chest waits for it,
        // so reveals never overlap.
        auto isDone = std::make_shared<bool>(false);
        _rewardSequenceManager->Open(chest->ChestData, granted, true, EventKey, {this, [isDone] { *isDone = true; }});
        co_await Wait::Until([isDone] { return *isDone; });
    }
    _isRoundEnding = false;
    co_await TryStartRound();
}

Routine WinStreakPathScreen::TryStartRound() {
    // The next round may be the very same object, and TryInitialize would then keep the old tier
    // views. Clearing the pointer makes it rebuild them from the new seed and tour index.
    _round = nullptr;
    WinStreakPathSave& save = *_service->GetSave();
    save.RegenerateSeed(GetEventId());
    // Both values must be in the record before TryInitialize hands it to the tier views, since
    // dynamic rewards are resolved from them. A tour index of -1 stands for no unlock information.
    save.SetTourIndex(_roadUnlocks ? _roadUnlocks->GetLastTourIndexUnlocked() : -1, GetEventId());
    if (!TryInitialize()) {
        Close();
        co_return;
    }
    if (Parameters.ShowIntro) {
        helpPanel->SetActive(true);
        // The help button's close handler hides the panel, which is what ends this wait.
        co_await Wait::Until([this] { return !helpPanel->IsActive(); });
        roundIntro->Play(false);
    } else {
        _isIntroDone = false;
        // Subscribed before the transition is played, so that its completion cannot be missed
        // however soon it comes.
        roundIntro->TransitionComplete.Subscribe(this, [this] { _isIntroDone = true; });
        roundIntro->Play(true);
        co_await Wait::Until([this] { return _isIntroDone; });
        roundIntro->TransitionComplete.Unsubscribe(this);
    }
    Refresh();
    co_await ScrollFromEndToStart();
}

Routine WinStreakPathScreen::ScrollFromEndToStart() {
    tierContainer->RebuildNow();
    // Position 0 is the top of the content, where the last tier lies, and the full range is the
    // bottom, where the path starts. The view thus travels over the whole round down to the
    // runner.
    scrollView->SetPosition(0);
    co_await Wait::Seconds(delayBeforeNextRoundScroll);
    co_await scrollView->ScrollTo(scrollView->GetRange(), nextRoundScrollDuration);
    RestartReminder(false);
}

void WinStreakPathScreen::OnKeepPlaying(const std::string& keepType) {
    // Only the pending result is cleared here. TierIndex, NodeIndexes and WinCount stay as they
    // are, so the next win continues from the same place.
    keepPlaying->GetNode().SetActive(false);
    // The streak and what the round has collected stay.
    _service->GetSave()->ClearPendingResult(GetEventId());
    Track("win_streak_path_streak_kept", keepType);
    closeButton->GetNode().SetActive(true);
    // The pot that was at stake, safe again.
    if (!_rewardBuffer.empty())
        ShowPrize(GetRecord()->WinCount);
    RestartReminder(false);
}

void WinStreakPathScreen::OnGiveUp() {
    // Reported before the reset, while the record still holds the win count that is being given
    // up.
    Track("win_streak_path_give_up");
    // The streak and what it collected are gone; the same round starts over.
    _service->GetSave()->ResetEvent(GetEventId());
    StartRoutine(TryStartRound());
}

// Draws every tier for the given count, which Refresh may set one below the stored one. Tiers
// above the record's are empty, the nodes taken below it are full, and the current node gets a
// partial bar. With TierIndex 1 and NodeIndexes 0, 1, node 0 of the first tier is full, node 1 of
// the second is current, and node 0 of the second is dimmed if that tier is a fork.
void WinStreakPathScreen::RefreshPath(int winCount) {
    const EventSave& record = *GetRecord();
    Ref<TierController> currentTier;
    int currentNode = 0;
    float currentProgress = 0;
    // Enabling is a pass of its own because SetPathDisabledFrom reaches into later tiers; doing it
    // inside the loop below would light those branches up again.
    for (std::size_t t = 0; t < _round->tiers.size(); ++t)
        for (std::size_t j = 0; j < _round->tiers[t].nodes.size(); ++j)
            _tierViews[t]->SetPathEnabledAt(static_cast<int>(j), true);
    for (std::size_t t = 0; t < _round->tiers.size(); ++t) {
        const Ref<TierController>& view = _tierViews[t];
        const std::vector<NodeData>& nodes = _round->tiers[t].nodes;
        const int tierIndex = static_cast<int>(t);
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            const int nodeIndex = static_cast<int>(j);
            if (tierIndex > record.TierIndex) {
                view->SetRewardAcquiredAt(nodeIndex, false);
                view->SetProgressAt(nodeIndex, 0);
                continue;
            }
            if (t < record.NodeIndexes.size() && record.NodeIndexes[t] == nodeIndex) {
                const bool isCurrent = tierIndex == record.TierIndex;
                const float progress = isCurrent ? GetNodeProgress(*_round, tierIndex, nodeIndex, winCount) : 1.0f;
                view->SetProgressAt(nodeIndex, progress);
                view->SetRewardAcquiredAt(nodeIndex, progress >= 1);
                if (isCurrent) {
                    currentTier = view;
                    currentNode = nodeIndex;
                    currentProgress = progress;
                    // On a fork the cursor points right for node 0 and left for the other; on a
                    // straight stretch it points left.
                    runner->SetCursorState(nodeIndex == 0 && nodes.size() > 1 ? ProgressController::CursorState::Right
                                                                              : ProgressController::CursorState::Left);
                }
                continue;
            }
            if (nodes.size() >= 2)
                SetPathDisabledFrom(tierIndex, nodeIndex);
            view->SetRewardAcquiredAt(nodeIndex, false);
        }
    }
    // Placing the runner reads node origins and tier heights, which are only right after the
    // layout has been rebuilt.
    tierContainer->RebuildNow();
    if (currentTier) {
        PlaceRunner(currentTier, currentNode, currentProgress);
        runner->SetProgressWinCount(winCount);
        // The cursor shows only between nodes, not at either end of a stretch.
        runner->SetCursorVisible(currentProgress > 0 && currentProgress < 1);
    }
}

// A branch that was not taken is dimmed, with everything that it leads to.
void WinStreakPathScreen::SetPathDisabledFrom(int tierIndex, int nodeIndex) {
    _tierViews.at(tierIndex)->SetPathEnabledAt(nodeIndex, false);
    const std::size_t next = static_cast<std::size_t>(tierIndex) + 1;
    if (next >= _round->tiers.size())
        return;
    // Follows the parent links one tier at a time, so nodes that hang on another branch stay lit.
    // The recursion ends at the last tier.
    for (std::size_t j = 0; j < _round->tiers[next].nodes.size(); ++j)
        if (_round->tiers[next].nodes[j].parentIndex == nodeIndex)
            SetPathDisabledFrom(static_cast<int>(next), static_cast<int>(j));
}

void WinStreakPathScreen::PlaceRunner(Ref<TierController> tier, int nodeIndex, float progress) {
    runner->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition(FindRunnerGoal(tier, nodeIndex, progress));
}

// The runner stands at the node's origin, raised by the share of the stretch that the streak has covered. Past the
// first tier the origin is the node reached before, where the runner stands clear above its card and badge, and it
// climbs from there to the next node's gate.
Vec2 WinStreakPathScreen::FindRunnerGoal(const Ref<TierController>& tier, int nodeIndex, float progress) const {
    const Ref<RectTransform> runnerRect = runner->GetNode().GetComponent<RectTransform>();
    const Ref<RectTransform> origin = tier->GetNodeOriginAt(nodeIndex);
    const Ref<RectTransform> tierRect = tier->GetNode().GetComponent<RectTransform>();
    // Without an origin the runner stays where it is, and callers get a position they can use as
    // it stands.
    if (!origin)
        return runnerRect->GetAnchoredPosition();
    // Both points are taken into the container's local space, so their difference can be added to
    // the anchored position even though runner and origin have different parents or anchors.
    const Vec2 offset = tierContainer->ScreenToLocal(origin->GetScreenPosition()) -
                        tierContainer->ScreenToLocal(runnerRect->GetScreenPosition());
    const float height = tierRect->GetSize().y;
    // The cap keeps height - lift from going negative on a short tier. For a height of 200 and a
    // lift of 40, half progress gives 40 + 0.5 * 160 = 120 and full progress gives 200, the whole
    // height. On the first tier the lift is 0, so half progress gives 100.
    const float lift = tier == GetTierView(0) ? 0.0f : std::min(runnerLiftAtNode, height);
    return runnerRect->GetAnchoredPosition() + offset +
           Vec2{0, lift + std::clamp(progress, 0.0f, 1.0f) * (height - lift)};
}

// Positions count down from the top of the content, while the runner's y counts up.
float WinStreakPathScreen::FindScrollFor(Vec2 runnerPosition) const {
    const Ref<RectTransform> runnerRect = runner->GetNode().GetComponent<RectTransform>();
    const float now = scrollView->FindPositionOf(*runnerRect, RunnerPlace);
    // A climb lowers the scroll position by the same amount: if the runner's present place needs
    // 500 and it will rise by 120, the goal is 380. The clamp keeps the view inside the content
    // near both ends of the path.
    const float goal = now - (runnerPosition.y - runnerRect->GetAnchoredPosition().y);
    return std::clamp(goal, 0.0f, scrollView->GetRange());
}

void WinStreakPathScreen::AutoScroll() {
    tierContainer->RebuildNow();
    const Ref<RectTransform> runnerRect = runner->GetNode().GetComponent<RectTransform>();
    // The runner's own position is the goal, so the difference is zero and the view settles where
    // the runner already stands.
    scrollView->SetPosition(FindScrollFor(runnerRect->GetAnchoredPosition()));
}

void WinStreakPathScreen::ShowPrize(int winCount) {
    // Replaces the shared buffer as well, so it matches what the panel shows from here on.
    _rewardBuffer = _service->GetRewardsUpUntilWinCount(GetEventId(), winCount);
    prizePanel->SetActive(true);
    prizeRewards->Initialize(ShareRewards(_rewardBuffer), false);
}

void WinStreakPathScreen::RestartReminder(bool withSound) {
    Restart(reminderMessage);
    if (withSound && reminderSound)
        reminderSound->Play();
}

// Switching it off and on again replays its entrance.
void WinStreakPathScreen::Restart(const Ref<Node>& node) {
    node->SetActive(false);
    node->SetActive(true);
}

// Gathers the fixed and dynamic rewards of the nodes that ListNodesFrom returns. The cash-out
// offer leaves out the node just reached, as it already counts in the pot, while the branch
// selector includes the node that each button leads to. Recipes that cannot be resolved are left
// out.
std::vector<Rewards::RawRewardData> WinStreakPathScreen::GetRemainingRewardsFrom(int tierIndex, int nodeIndex,
                                                                                 bool include) const {
    std::vector<Rewards::RawRewardData> rewards;
    const EventSave& record = *GetRecord();
    for (const NodeData* node : ListNodesFrom(*_round, tierIndex, nodeIndex, include)) {
        rewards.insert(rewards.end(), node->rewards.begin(), node->rewards.end());
        for (const Rewards::DynamicRawRewardData& recipe : node->dynamicRewards)
            if (const auto resolved = _rewardUtility->GetRawFromDynamic(recipe, record.TourIndex, record.Seed))
                rewards.push_back(*resolved);
    }
    return rewards;
}

const EventSave* WinStreakPathScreen::GetRecord() const {
    return _service->GetSave()->GetEventSave(GetEventId());
}

// Returns null when the service has no event with this id, which TryInitialize turns into a failed
// start.
Ref<WinStreakPathService::EventInfo> WinStreakPathScreen::FindEventInfo() const {
    for (const Owned<WinStreakPathService::EventInfo>& info : _service->Events())
        if (info->EventId() == GetEventId())
            return info.GetRef();
    return nullptr;
}

Ref<TierController> WinStreakPathScreen::GetTierView(int tierIndex) const {
    // An index off the path gives null, which lets callers skip a tier instead of reading past the
    // end.
    return tierIndex >= 0 && static_cast<std::size_t>(tierIndex) < _tierViews.size() ? _tierViews[tierIndex] : nullptr;
}

void WinStreakPathScreen::Track(const std::string& name, std::optional<std::string> keepType) {
    // A missing record is reported as zero wins and rounds. The keep type is added only when the
    // caller passes one, so other events do not carry an empty field.
    const EventSave* record = GetRecord();
    App::AnalyticService::Parameters parameters{{"event_id", GetEventId()},
                                                {"win_count", record ? record->WinCount : 0},
                                                {"round_count", record ? record->CompleteCount : 0}};
    if (keepType)
        parameters["keep_type"] = *keepType;
    _analyticService->TrackCustom(name, parameters);
}

} // namespace Events::WinStreakPath::UI
