/*
 * Connects the path's prompts to their buttons and reward lists. Each prompt only raises events
 * for what the player picks; acting on them is left to the subscribers. A fork passes its choice
 * up in two steps, from a button's Selected to PathSelected with that button's index. The round's
 * banner runs as a routine that reports its end and then hides itself.
 */
#include "events/win_streak/screens/PathPrompts.h"

#include "engine/animation/Animator.h"
#include "events/win_streak/screens/RewardLists.h"
#include "rewards/reveal/screens/RewardContainer.h"

namespace Events::WinStreakPath::UI {

void CashOutController::Awake() {
    cashOutButton->OnClick.Subscribe(this, [this] { CashOutSelected.Raise(); });
    continueButton->OnClick.Subscribe(this, [this] { ContinueSelected.Raise(); });
}

void CashOutController::Initialize(const std::vector<Rewards::RawRewardData>& acquired,
                                   const std::vector<Rewards::RawRewardData>& remaining) {
    acquiredRewards->Initialize(ShareRewards(acquired), false);
    remainingRewards->Initialize(ShareRewards(remaining), false);
}

void PathCompleteController::Awake() {
    continueButton->OnClick.Subscribe(this, [this] { Continue.Raise(); });
}

void PathCompleteController::Initialize(const std::vector<Rewards::RawRewardData>& acquired, State state) {
    rewardContainer->Initialize(ShareRewards(acquired), false);
    // One of the two groups is shown for either state, over the same reward list.
    cashOutGroup->SetActive(state == State::CashOut);
    completeGroup->SetActive(state == State::Complete);
}

void PathSelectorButton::Awake() {
    // Kept before SetLevelCount writes over it, so later counts are still put into the pattern:
    // "{} wins" with 3 gives "3 wins".
    _format = winCountText->GetText();
    button->OnClick.Subscribe(this, [this] { Selected.Raise(); });
}

void PathSelectorButton::SetLevelCount(int count) {
    winCountText->SetText(fmt::format(fmt::runtime(_format), count));
}

void PathSelectorButton::SetRewards(const std::vector<Rewards::RawRewardData>& rewards) {
    rewardContainer->Initialize(ShareRewards(rewards), false);
}

void PathSelectorController::Awake() {
    // Each handler holds its own copy of the index, so the buttons' order in the list has to match
    // the order of the nodes.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Selected.Subscribe(this, [this, i] { PathSelected.Raise(static_cast<int>(i)); });
}

void PathSelectorController::SetRemainingWinCountAt(int winCount, int index) {
    // An index without a button is ignored, so a tier may have more nodes than the prompt has
    // buttons.
    if (index >= 0 && static_cast<std::size_t>(index) < buttons.size())
        buttons[index]->SetLevelCount(winCount);
}

void PathSelectorController::SetRemainingRewards(int index, const std::vector<Rewards::RawRewardData>& rewards) {
    if (index >= 0 && static_cast<std::size_t>(index) < buttons.size())
        buttons[index]->SetRewards(rewards);
}

void PathSelectorController::SetButtonCount(int count) {
    // With three buttons and a count of 2, buttons 0 and 1 show and 2 hides. A count above the
    // number of buttons shows them all and makes no new ones.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->GetNode().SetActive(static_cast<int>(i) < count);
}

void RoundIntroController::Play(bool transitionEnabled) {
    // Switched on before the routine starts, as the routine lives only while this node is active.
    GetNode().SetActive(true);
    banner->SetActive(true);
    StartRoutine(PlayClip(transitionEnabled));
}

Routine RoundIntroController::PlayClip(bool transitionEnabled) {
    // Without a clip the banner is not waited for: the end is reported straight away.
    const AnimationClip* clip = transitionEnabled ? withTransition : withoutTransition;
    if (clip) {
        animator->PlayClip(*clip);
        // Gives the animator a frame to start the clip before it is asked whether the clip is
        // playing.
        co_await Wait::NextFrame();
        co_await Wait::While([this] { return animator->IsClipPlaying(); });
    }
    // Told first: switching the banner off ends this routine.
    NotifyTransitionComplete();
    GetNode().SetActive(false);
}

void RoundIntroController::NotifyTransitionComplete() {
    TransitionComplete.Raise();
}

} // namespace Events::WinStreakPath::UI
