#pragma once

#include "rewards/reveal/screens/RewardViewController.h"

namespace App {
class GameInfo;
}

namespace Rewards {

class RewardAnnouncerService;

/// The one card of what the current match is worth. When nothing is at stake it shows no card.
class RewardDisplayFrame : public Component, public IInjectionReady {
public:
    void OnReady() override;

private:
    const Prefab<RewardViewController>* ChooseTemplate(const IRewardData& reward) const;

    Inject<RewardAnnouncerService> _rewardAnnouncer{this};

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

/// Shows some things only in campaign matches, and others only in the rest.
class RewardArea : public Component, public IInjectionReady {
public:
    void OnReady() override;

private:
    Inject<GameInfo> _gameInfo{this};

    std::vector<Ref<Node>> campaignVisibleObjects;
    std::vector<Ref<Node>> challengesVisibleObjects;

    DESCRIBE(RewardArea, (Component), campaignVisibleObjects, challengesVisibleObjects)
};

} // namespace Rewards
