#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"
#include "app/prefs/ISavableDataFactory.h"

// clang-format off
namespace Core { struct CurrencyData; }
namespace Rewards { class RewardProcessor; }
// clang-format on

namespace Shop {

/// The rules of a pack that sells an amount of one currency (gold or tickets): whether its free claim is there to
/// take, taking it, and granting the amount once the pack has been paid or watched for. A pack's free claim is stored
/// under its id with "_free", as the day it was taken.
class CurrencyPackSales : public Object {
public:
    static constexpr const char* FreeKeySuffix = "_free";
    /// A gold pack beyond this is a typing error in the configuration, not a deal.
    static constexpr int MaxAmount = 10'000'000;

    /// What is wrong with a pack that is to grant that currency; nothing when it may be shown.
    static std::optional<std::string> FindFault(const CurrencyPack& pack, const Core::CurrencyData& currency);

    /// Only for a pack that has one, and never while server time is unknown.
    bool IsFreeAvailable(const CurrencyPack& pack) const;
    /// Grants the pack for nothing. A free claim is taken once ever: from then on the pack asks for an ad. False,
    /// changing nothing, when its claim is not available.
    bool TryClaimFree(const CurrencyPack& pack, const Core::CurrencyData& currency, const std::string& placement);
    /// The balance holds the amount at once; the bars are told only when the flight lands.
    void Grant(const CurrencyPack& pack, const Core::CurrencyData& currency, const std::string& placement);

    /// "shop_coin_pack_" + id + "_" + how it was got ("free", "paid" or "rewarded").
    static std::string GetGoldPlacement(const CurrencyPack& pack, std::string_view purchaseType);

private:
    ISavableData<int> GetClaimDay(const CurrencyPack& pack) const;

    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
};

} // namespace Shop
