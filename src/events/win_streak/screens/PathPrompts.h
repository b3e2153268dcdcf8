#pragma once

#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "rewards/kinds/RawRewards.h"
#include "rewards/reveal/screens/RewardContainer.h"

namespace Events::WinStreakPath::UI {

/// At a node that the path goes on from: take what was collected, or go on for what lies ahead.
class CashOutController : public Component {
public:
    Event<> CashOutSelected;
    Event<> ContinueSelected;

    void Awake() override;
    void Initialize(const std::vector<Rewards::RawRewardData>& acquired,
                    const std::vector<Rewards::RawRewardData>& remaining);

private:
    Ref<Button> cashOutButton;
    Ref<Button> continueButton;
    Ref<Rewards::RewardContainer> acquiredRewards;
    Ref<Rewards::RewardContainer> remainingRewards;

    DESCRIBE(CashOutController, (Component), cashOutButton, continueButton, acquiredRewards, remainingRewards)
};

/// The end of a round: what it pays, as a cash-out or as a path run to its end.
class PathCompleteController : public Component {
public:
    enum class State : std::int32_t { CashOut = 0, Complete = 1 };

    Event<> Continue;

    void Awake() override;
    void Initialize(const std::vector<Rewards::RawRewardData>& acquired, State state);

private:
    Ref<Button> continueButton;
    Ref<Rewards::RewardContainer> rewardContainer;
    Ref<Node> cashOutGroup;
    Ref<Node> completeGroup;

    DESCRIBE(PathCompleteController, (Component), continueButton, rewardContainer, cashOutGroup, completeGroup)
};

/// One way on at a fork: the wins it still needs and everything it leads to.
class PathSelectorButton : public Component {
public:
    Event<> Selected;

    void Awake() override;
    void SetLevelCount(int count);
    void SetRewards(const std::vector<Rewards::RawRewardData>& rewards);

private:
    Ref<Button> button;
    Ref<Label> winCountText;
    Ref<Rewards::RewardContainer> rewardContainer;

    std::string _format;

    DESCRIBE(PathSelectorButton, (Component), button, winCountText, rewardContainer)
};

/// The fork's choice: a button for every node of the next tier, in node order.
class PathSelectorController : public Component {
public:
    /// With the index of the chosen button.
    Event<int> PathSelected;

    void Awake() override;
    void SetRemainingWinCountAt(int winCount, int index);
    void SetRemainingRewards(int index, const std::vector<Rewards::RawRewardData>& rewards);
    /// Buttons beyond the tier's nodes are hidden.
    void SetButtonCount(int count);

private:
    std::vector<Ref<PathSelectorButton>> buttons;

    DESCRIBE(PathSelectorController, (Component), buttons)
};

/// The banner that opens a round, sliding in with a transition or simply appearing.
class RoundIntroController : public Component {
public:
    Event<> TransitionComplete;

    void Play(bool transitionEnabled);
    /// The end of the banner's clip.
    void NotifyTransitionComplete();

private:
    Routine PlayClip(bool transitionEnabled);

    Ref<Node> banner;
    Ref<Label> introText;
    Ref<Animator> animator;
    const AnimationClip* withTransition = nullptr;
    const AnimationClip* withoutTransition = nullptr;

    DESCRIBE(RoundIntroController, (Component), banner, introText, animator, withTransition, withoutTransition)
};

} // namespace Events::WinStreakPath::UI
