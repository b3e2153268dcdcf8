#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "core/rewards/RewardInfo.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"

namespace App {
class CurrencyFlowService;
}

namespace Rewards {

struct ChestVisualData;
class RewardSequenceEntry;

struct RewardSequencePayload {
    const Rewards::ChestVisualData* ChestVisualData = nullptr;
    /// Read while the screen opens; the caller may reuse the list afterwards.
    RewardInfos Rewards;
    bool FreeWithAdEnabled = false;
};

/// A chest shakes, bursts open and its rewards pop out one by one; a tap skips to the end. When the offer is on, a
/// second chest can be had for an ad, and the way out appears only after a moment.
class RewardSequenceScreen : public UIScreenWith<RewardSequencePayload> {
public:
    /// One layout of entries, for one number of rewards.
    struct RewardGroup {
        Ref<Node> root;
        std::vector<Ref<RewardSequenceEntry>> entries;

        /// Shows the group only when it is laid out for that many.
        void Setup(const RewardInfos& rewards) const;

        DESCRIBE(RewardGroup, (), root, entries)
    };

    Event<> OnFreeWithAd;

    /// The reveal of that many rewards has ended.
    void ShowButton(int rewardCount);
    /// Jumps to the end of the reveal.
    void Skip();

private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroy() override;

    Routine RevealRewards();
    Routine WatchForSkip();
    Routine ShowCancelLater();
    void StopTimers();
    const RewardGroup* FindShownGroup() const;
    void PopIn(RewardSequenceEntry& entry) const;
    void CloseSequence();
    void FlyCurrencies() const;

    /// The menu's, where the bars are.
    Inject<CurrencyFlowService> _currencyFlowService{this, WhileBound};

    Ref<Button> continueButton;
    /// Holds the buttons; it slides in when they are shown.
    Ref<Node> continueButtonRoot;
    std::vector<RewardGroup> rewardGroups;
    Ref<Image> _lidOpen;
    Ref<Image> lidClosed;
    Ref<Image> lidShadow;
    Ref<Image> shine;
    Ref<Image> bottom;
    Ref<Button> cancelButton;
    Ref<Button> freeWithAdButton;
    float cancelDelay = 2;
    /// Plays the chest's "Open" state, whose event "Burst" lets the rewards out.
    Ref<Animator> sequenceAnimator;
    /// Seconds between the entrances of two rewards.
    float rewardInterval = 0.3f;
    float delayBeforeSkipEnabled = 1;
    const AudioData* rewardSound = nullptr;

    int _rewardCount = 0;
    bool _hasBurst = false;
    bool _hasTapped = false;
    RoutineHandle _reveal;
    RoutineHandle _skipWatcher;
    RoutineHandle _cancelTimer;

    DESCRIBE(RewardSequenceScreen, (UIScreen), continueButton, continueButtonRoot, rewardGroups, _lidOpen, lidClosed,
             lidShadow, shine, bottom, cancelButton, freeWithAdButton, cancelDelay, sequenceAnimator, rewardInterval,
             delayBeforeSkipEnabled, rewardSound)
};

} // namespace Rewards
