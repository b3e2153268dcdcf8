#pragma once

#include "rewards/fallback/FallbackRewardData.h"

// clang-format off
namespace App { struct CurrencyDatabase; class ShopConfigs; }
namespace CustomizationSystem { class CustomizationService; }
// clang-format on

namespace Rewards {

/// Sees to it that a reward is worth having, before it is shown or granted.
class IFallbackRewardService {
public:
    virtual ~IFallbackRewardService() = default;

    /// The same reward, unless it is a cosmetic that the player owns. Then it is the next one of that rarity which they
    /// lack, or gems once they have them all. Throws `std::out_of_range` if the tables do not say which.
    virtual RewardDataPtr GetReward(RewardDataPtr reward) const = 0;
};

class FallbackRewardService : public Object, public IFallbackRewardService {
public:
    RewardDataPtr GetReward(RewardDataPtr reward) const override;

private:
    RewardDataPtr FindNextAvailableReward(LuckySpinRewardType kind, const FallbackRewardData::RewardGroup& group,
                                          int fragments) const;
    RewardDataPtr MakeReward(LuckySpinRewardType kind, std::string_view id, int fragments) const;

    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<const FallbackRewardDatabase> _fallbackRewardDatabase{this};
    Inject<ShopConfigs> _shopConfigs{this};
};

} // namespace Rewards
