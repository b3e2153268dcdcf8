#pragma once

#include "core/currency/CurrencyData.h"
#include "core/rewards/IRewardData.h"
#include "core/toolbox/values/MinMax.h"

namespace Core {

/// `{ "kind": "Currency", "Currency": "gold", "Amount": [10, 20] }`
struct CurrencyRewardData : IRewardData {
    const CurrencyData* Currency = nullptr;
    MinMaxInt Amount = MinMaxInt::Exactly(1);

    static std::shared_ptr<const CurrencyRewardData> Dynamic(const CurrencyData* currency, int amount);

    DESCRIBE(CurrencyRewardData, (), Currency, Amount)
};

/// All of its rewards, in order: `{ "kind": "Multi", "Rewards": [...] }`
struct MultiRewardData : IRewardData {
    std::vector<RewardDataPtr> Rewards;

    static std::shared_ptr<const MultiRewardData> Dynamic(std::vector<RewardDataPtr> rewards);

    DESCRIBE(MultiRewardData, (), Rewards)
};

/// Some of its rewards, by weight: `{ "kind": "Random", "PossibleRewards": [{ "Weight": 3, "RewardData": ... }] }`
struct RandomRewardData : IRewardData {
    struct WeightedReward {
        float Weight = 1;
        RewardDataPtr RewardData;

        DESCRIBE(WeightedReward, (), Weight, RewardData)
    };

    MinMaxInt PullCount = MinMaxInt::Exactly(1);
    /// No entry is pulled twice.
    bool UniquePulls = true;
    std::vector<WeightedReward> PossibleRewards;

    static std::shared_ptr<const RandomRewardData> Dynamic(std::vector<WeightedReward> rewards, int pullCount,
                                                           bool uniquePulls);
    static std::shared_ptr<const RandomRewardData> Dynamic(std::vector<WeightedReward> rewards, MinMaxInt pullCount,
                                                           bool uniquePulls);

    DESCRIBE(RandomRewardData, (), PullCount, UniquePulls, PossibleRewards)
};

/// A definition that several users share: a file of data/rewards/.
struct RewardDataAsset : Asset, IRewardData {
    RewardDataPtr RewardData;

    explicit RewardDataAsset(RewardDataPtr rewardData = nullptr) : RewardData(std::move(rewardData)) {}

    DESCRIBE(RewardDataAsset, (Asset), RewardData)
};

/// `{ "kind": "Reference", "DataAsset": "name" }`
struct RewardDataReference : IRewardData {
    const RewardDataAsset* DataAsset = nullptr;

    DESCRIBE(RewardDataReference, (), DataAsset)
};

} // namespace Core
