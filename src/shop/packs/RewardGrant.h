#pragma once

#include "app/Prelude.h"
#include "core/rewards/IRewardData.h"
#include "core/rewards/RewardInfo.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Rewards { struct ChestDatabase; class FallbackRewardService; class RewardProcessor; }
// clang-format on

namespace Shop {

/// Gives one of the rewards that the shop, the lucky spin and the live events configure (a currency, a gear, a
/// chest, a cosmetic) to the player, through the `RewardProcessor` and with no screen: the reveals show what this has
/// granted already.
class RewardGrant : public Object {
public:
    struct Granted {
        Reward reward;
        RewardDataPtr data;
        /// One list for each roll of a chest.
        std::vector<RewardInfos> rolls;
    };

    /// Nothing for a reward of no kind, or one that names what the game does not know (which is logged). A currency
    /// is added to the balance without telling the bars unless `tellsBars`: the caller's flight does that.
    std::optional<Granted> Grant(const Reward& reward, const std::string& placement, bool tellsBars = false);

    /// The reward as the player is to get it: a cosmetic that they own already gives way to the next one of its rarity
    /// that they lack, or to gems once they have them all, as the menu's fallback rule says. Anything else, and
    /// everything while that rule is not there (in a match), stays as it is.
    Reward GiveWayIfOwned(const Reward& reward) const;

    /// What the reward grants, as the `RewardProcessor` takes it; null for a reward of no kind, or one that names what
    /// the game does not know (which is logged).
    RewardDataPtr ToRewardData(const Reward& reward) const;
    /// The reward's currency; null for any other kind.
    static const CurrencyData* GetCurrency(const Reward& reward);

private:
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<Rewards::FallbackRewardService> _fallbackRewards{this, WhileBound};
};

} // namespace Shop
