#pragma once

#include "rewards/granting/RewardProcessor.h"
#include "shop/catalogue/DailyOffer.h"

namespace Shop {

/// Grants what a daily offer holds, before its card shows any of it.
class DailyOfferRewards : public Object {
public:
    /// The placement of every grant of an offer.
    static constexpr const char* Placement = "shop_offer_pack";

    /// Rolls and grants every chest of a chest offer at once, one list of rewards a chest in the offer's order, so
    /// that leaving during the reveals that follow loses none of them. Nothing for any other offer.
    std::vector<RewardInfos> GrantChests(const DailyOffer& offer);

private:
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
};

} // namespace Shop
