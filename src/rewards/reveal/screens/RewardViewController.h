#pragma once

#include "app/Prelude.h"
#include "content/providers/AddressableProviderBase.h"
#include "core/rewards/IRewardData.h"
#include "core/toolbox/values/MinMax.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"

namespace Rewards {

/// One small card of one reward: its picture, how much of it, and an entrance and a refresh animation. Costume icons
/// load in the background, with a wheel turning meanwhile.
class RewardViewController : public Component {
public:
    /// `overrideSprite` replaces the picture that the reward would choose.
    void SetupReward(const IRewardData* rewardData, const Sprite* overrideSprite = nullptr,
                     bool enableBackground = false);
    const IRewardData* GetRewardData() const { return _rewardData; }

    /// "3", or "2-5" for a range.
    static std::string GetFormattedAmount(const MinMaxInt& amount);

    void PlayInAnimation();
    void PlayRefreshAnimation();

    void OnDestroy() override;

private:
    const Sprite* ChooseSprite(const IRewardData* rewardData);
    Task<> SetupCustomizationReward(const IRewardData* rewardData);
    void SetLoading(bool loading, bool failed = false);

    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};

    Ref<Image> icon;
    Ref<Label> countText;
    Ref<Animator> rewardAnimation;
    const AnimationClip* refreshAnimationClip = nullptr;
    const AnimationClip* inAnimationClip = nullptr;
    Ref<Node> backgroundContent;
    /// The turning wheel and the mark of a failed load.
    Ref<Node> loadingWheel;
    Ref<Node> loadFailed;

    std::optional<CancellationSource> _cts;
    const IRewardData* _rewardData = nullptr;

    DESCRIBE(RewardViewController, (Component), icon, countText, rewardAnimation, refreshAnimationClip, inAnimationClip,
             backgroundContent, loadingWheel, loadFailed)
};

/// The one card of what the current match is worth; none when nothing is at stake.
class RewardDisplayFrame : public Component, public IInjectionReady {
public:
    void OnReady() override;

private:
    Inject<class RewardAnnouncerService> _rewardAnnouncer{this};

    Ref<Node> rewardViewHolder;
    Prefab<RewardViewController> currencyRewardView;
    Prefab<RewardViewController> gearRewardView;
    Prefab<RewardViewController> chestRewardView;
    Prefab<RewardViewController> costumeRewardView;
    Prefab<RewardViewController> costumeFragRewardView;
    Prefab<RewardViewController> trailAndSmashRewardView;

    DESCRIBE(RewardDisplayFrame, (Component), rewardViewHolder, currencyRewardView, gearRewardView, chestRewardView,
             costumeRewardView, costumeFragRewardView, trailAndSmashRewardView)
};

} // namespace Rewards
