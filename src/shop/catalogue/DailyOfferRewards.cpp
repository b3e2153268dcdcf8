/*
 * Grants the chests of a daily offer by passing the same chest data to the reward processor once
 * for each unit of the offer's amount.
 */
#include "shop/catalogue/DailyOfferRewards.h"

#include "rewards/chests/ChestData.h"

namespace Shop {

std::vector<RewardInfos> DailyOfferRewards::GrantChests(const DailyOffer& offer) {
    const Rewards::ChestData* chest =
        offer.RewardType == RewardType::Chest ? _chestDatabase->TryGetChestData(offer.Id) : nullptr;
    std::vector<RewardInfos> rolls;
    // Covers an offer of another kind and a chest id that gives no data.
    if (!chest)
        return rolls;
    const auto reward = std::make_shared<Rewards::ChestRewardData>(chest);
    for (int roll = 0; roll < offer.Amount; ++roll)
        rolls.push_back(_rewardProcessor->ProcessRewardData(reward, Placement, false));
    return rolls;
}

} // namespace Shop
