#pragma once

#include "app/Prelude.h"
#include "core/rewards/IRewardData.h"
#include "core/rewards/RewardInfo.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Combat { struct GearDatabase; }
namespace Core { class CurrencySave; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Rewards { struct ChestDatabase; class RewardProcessor; }
// clang-format on

namespace Shop {

/// Gives one of the catalogue's rewards (a currency, a gear, a chest, a cosmetic) to the player, with no screen: the
/// reveals show what this has granted already.
class RewardGrant : public Object {
public:
    struct Granted {
        Reward reward;
        /// Null for a currency.
        RewardDataPtr data;
        /// One list for each roll of a chest; empty for a currency.
        std::vector<RewardInfos> rolls;
    };

    /// Nothing for a reward of no kind, or one that names what the game does not know (which is logged). A currency
    /// is added to the balance without telling the bars: `tellsBars` lets the caller's flight do that.
    std::optional<Granted> Grant(const Reward& reward, const std::string& placement, bool tellsBars = false);
    /// Gold, gems or tickets; null for any other kind.
    const CurrencyData* GetCurrency(RewardType type) const;

private:
    RewardDataPtr MakeRewardData(const Reward& reward) const;

    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
};

} // namespace Shop
