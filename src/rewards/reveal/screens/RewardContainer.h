#pragma once

#include "core/audio/AudioData.h"
#include "rewards/kinds/RawRewards.h"
#include "rewards/reveal/screens/RewardViewController.h"

namespace Rewards {

class RewardUtility;

/// A row of reward cards built from rewards named by strings. Rewards of the same kind and id share a card whose
/// amount adds up; chests always get one each. The row can grow, with each card that changes playing its animation.
class RewardContainer : public Component {
public:
    struct CombineReward {
        std::shared_ptr<RawRewardData> RawReward;
        bool Dirty = false;
        bool Animate = false;
        bool Background = false;
    };

    /// Starts a new row.
    void Initialize(const std::vector<std::shared_ptr<RawRewardData>>& rawRewards, bool enableBackground);
    void AddRewards(const std::vector<std::shared_ptr<RawRewardData>>& rawRewards, bool animateEnabled,
                    bool enableBackground);
    /// Brings the cards up to date with the entries.
    void Refresh();

private:
    Routine RefreshWhenReady();
    const Prefab<RewardViewController>* ChooseTemplate(const std::string& type) const;

    Inject<RewardUtility> _rewardUtility{this};

    Ref<Node> container;
    Prefab<RewardViewController> currencyReward;
    Prefab<RewardViewController> gearReward;
    Prefab<RewardViewController> chestReward;
    Prefab<RewardViewController> costumeReward;
    Prefab<RewardViewController> costumeFragmentReward;
    Prefab<RewardViewController> trailAndSmashReward;
    const AudioData* rewardGetAudio = nullptr;

    std::vector<CombineReward> _combinedRewards;
    /// An entry whose type has no card maps to none.
    std::map<const RawRewardData*, Ref<RewardViewController>> _rewardViews;

    DESCRIBE(RewardContainer, (Component), container, currencyReward, gearReward, chestReward, costumeReward,
             costumeFragmentReward, trailAndSmashReward, rewardGetAudio)
};

} // namespace Rewards
