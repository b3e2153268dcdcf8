/*
 * Checks a currency pack, takes its free claim and credits its amount. TryClaimFree asks
 * IsFreeAvailable, stores the claim and then joins the path of a bought pack in Grant. The only
 * state is that stored day, which GetClaimDay looks up by the pack's id on each call.
 */
#include "shop/packs/CurrencyPackSales.h"

#include "core/currency/CurrencyData.h"
#include "core/rewards/RewardData.h"
#include "rewards/granting/RewardProcessor.h"
#include "shop/packs/ShopDay.h"

namespace Shop {

std::optional<std::string> CurrencyPackSales::FindFault(const CurrencyPack& pack, const Core::CurrencyData& currency) {
    if (pack.id.empty())
        return "it has no id";
    // Grant credits the currency it is handed and does not read the pack's own uid, so this match
    // is what ties the two together.
    if (pack.currencyUid != currency.Uid)
        return fmt::format("it is of currency '{}' where '{}' is sold", pack.currencyUid, currency.Uid);
    if (pack.amount <= 0 || pack.amount > MaxAmount)
        return fmt::format("its amount {} is not between 1 and {}", pack.amount, MaxAmount);
    if (pack.gemPrice <= 0)
        return fmt::format("its price {} is not positive", pack.gemPrice);
    return std::nullopt;
}

bool CurrencyPackSales::IsFreeAvailable(const CurrencyPack& pack) const {
    if (!pack.isFree)
        return false;
    const std::optional<int> today = ShopDay::GetToday();
    // The claim is open only while the stored day lies before today: a pack never claimed reads
    // the default 0, and a claimed one reads ClaimedForever.
    return today && GetClaimDay(pack).Get() < *today;
}

bool CurrencyPackSales::TryClaimFree(const CurrencyPack& pack, const Core::CurrencyData& currency,
                                     const std::string& placement) {
    if (!IsFreeAvailable(pack))
        return false;
    // Kept on purpose: not tomorrow's day but one far ahead, so the free claim is used up for good.
    GetClaimDay(pack).Set(ShopDay::ClaimedForever);
    Grant(pack, currency, placement);
    return true;
}

void CurrencyPackSales::Grant(const CurrencyPack& pack, const Core::CurrencyData& currency,
                              const std::string& placement) {
    // The card's flight tells the bars.
    _rewardProcessor->ProcessRewardDataBeforeFlight(CurrencyRewardData::Dynamic(&currency, pack.amount), placement);
}

std::string CurrencyPackSales::GetGoldPlacement(const CurrencyPack& pack, std::string_view purchaseType) {
    return fmt::format("shop_coin_pack_{}_{}", pack.id, purchaseType);
}

ISavableData<int> CurrencyPackSales::GetClaimDay(const CurrencyPack& pack) const {
    return _savableDataFactory->Create(pack.id + FreeKeySuffix, 0);
}

} // namespace Shop
