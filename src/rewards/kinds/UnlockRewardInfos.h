#pragma once

#include "core/rewards/RewardInfo.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Rewards {

/// News that the trophy road has unlocked something.
struct UnlockRewardInfo : IRewardInfo {
    int GetAmount() const override { return 1; }
};

struct AbilityRewardInfo : UnlockRewardInfo {
    const Combat::AbilityData* AbilityData;

    explicit AbilityRewardInfo(const Combat::AbilityData* ability) : AbilityData(ability) {}
};

struct FeatureRewardInfo : UnlockRewardInfo {
    const App::FeatureData* FeatureData;

    explicit FeatureRewardInfo(const App::FeatureData* feature) : FeatureData(feature) {}
};

struct ModeRewardInfo : UnlockRewardInfo {
    const Game::ModeData* ModeData;

    explicit ModeRewardInfo(const Game::ModeData* mode) : ModeData(mode) {}
};

struct TourRewardInfo : UnlockRewardInfo {
    const Main::TourData* TourData;

    explicit TourRewardInfo(const Main::TourData* tour) : TourData(tour) {}
};

/// Counts nothing, so that a granted list never holds one: a challenge that the road reaches opens the challenges,
/// and there is no reward to show for it.
struct ChallengeRewardInfo : UnlockRewardInfo {
    const IChallengeRewardData* ChallengeData;

    explicit ChallengeRewardInfo(const IChallengeRewardData* challenge) : ChallengeData(challenge) {}
    int GetAmount() const final { return 0; }
};

} // namespace Rewards
