#pragma once

#include "app/Prelude.h"
#include "app/ui_framework/helpers/PreloaderView.h"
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
    void SetupReward(RewardDataPtr rewardData, const Sprite* overrideSprite = nullptr, bool enableBackground = false);
    /// The reward inside any reference or asset that was set up.
    const IRewardData* GetRewardData() const { return _rewardData; }

    /// "3", or "2-5" for a range.
    static std::string GetFormattedAmount(const MinMaxInt& amount);

    void PlayInAnimation();
    void PlayRefreshAnimation();

    void OnDestroy() override;

private:
    const Sprite* Setup(const IRewardData* rewardData, bool enableBackground);
    Task<> SetupCustomizationReward(const IRewardData* rewardData);

    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};

    Ref<Image> icon;
    Ref<Label> countText;
    Ref<Animator> rewardAnimation;
    const AnimationClip* refreshAnimationClip = nullptr;
    const AnimationClip* inAnimationClip = nullptr;
    Ref<Node> backgroundContent;
    Ref<Kto::UI::PreloaderView> preloaderView;

    std::optional<CancellationSource> _cts;
    RewardDataPtr _heldReward;
    const IRewardData* _rewardData = nullptr;

    DESCRIBE(RewardViewController, (Component), icon, countText, rewardAnimation, refreshAnimationClip, inAnimationClip,
             backgroundContent, preloaderView)
};

} // namespace Rewards
