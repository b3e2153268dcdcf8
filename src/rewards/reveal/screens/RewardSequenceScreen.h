#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "core/rewards/RewardInfo.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"

namespace Rewards {

struct ChestVisualData;
class RewardSequenceEntry;

struct RewardSequencePayload {
    const ChestVisualData* ChestVisualData = nullptr;
    /// Read while the screen opens; the caller may reuse the list afterwards.
    RewardInfos Rewards;
    bool FreeWithAdEnabled = false;
};

/// A chest bursts open and its rewards pop out one by one. A tap skips to the end. When the offer is on, a second chest
/// can be had for an ad.
class RewardSequenceScreen : public InjectedUIScreenWith<RewardSequencePayload> {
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

    Task<> RevealRewards();
    Task<> WatchForSkip();
    Task<> ShowCancelLater();
    void StopTimers();

    Ref<Button> continueButton;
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
    Ref<Animator> sequenceAnimator;
    const AnimationClip* openClip = nullptr;
    /// Seconds between the entrances of two rewards.
    float rewardInterval = 0.35f;
    float delayBeforeSkipEnabled = 1;
    const AudioData* openSound = nullptr;
    const AudioData* rewardSound = nullptr;

    int _rewardCount = 0;
    std::optional<CancellationSource> _timers;

    DESCRIBE(RewardSequenceScreen, (UIScreen), continueButton, continueButtonRoot, rewardGroups, _lidOpen, lidClosed,
             lidShadow, shine, bottom, cancelButton, freeWithAdButton, cancelDelay, sequenceAnimator, openClip,
             rewardInterval, delayBeforeSkipEnabled, openSound, rewardSound)
};

} // namespace Rewards
