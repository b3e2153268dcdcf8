/*
 * Builds reward definitions in code: each factory fills a new object through a mutable pointer and
 * returns it as a pointer to const, so those who share it cannot change it through that pointer.
 */
#include "core/rewards/RewardData.h"

namespace Core {

std::shared_ptr<const CurrencyRewardData> CurrencyRewardData::Dynamic(const CurrencyData* currency, int amount) {
    auto data = std::make_shared<CurrencyRewardData>();
    data->Currency = currency;
    data->Amount = MinMaxInt::Exactly(amount);
    return data;
}

std::shared_ptr<const MultiRewardData> MultiRewardData::Dynamic(std::vector<RewardDataPtr> rewards) {
    auto data = std::make_shared<MultiRewardData>();
    data->Rewards = std::move(rewards);
    return data;
}

// Turns a fixed count into a range of one value: 3 becomes `MinMaxInt::Exactly(3)`, whose type
// selects the overload below, so this does not call itself.
std::shared_ptr<const RandomRewardData> RandomRewardData::Dynamic(std::vector<WeightedReward> rewards, int pullCount,
                                                                  bool uniquePulls) {
    return Dynamic(std::move(rewards), MinMaxInt::Exactly(pullCount), uniquePulls);
}

std::shared_ptr<const RandomRewardData> RandomRewardData::Dynamic(std::vector<WeightedReward> rewards,
                                                                  MinMaxInt pullCount, bool uniquePulls) {
    auto data = std::make_shared<RandomRewardData>();
    data->PullCount = pullCount;
    data->UniquePulls = uniquePulls;
    data->PossibleRewards = std::move(rewards);
    return data;
}

} // namespace Core
