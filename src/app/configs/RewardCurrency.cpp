/*
 * Resolves a reward's kind and id to a currency row, or null when none fits.
 */
#include "app/configs/RewardCurrency.h"

namespace App {

const CurrencyData* FindRewardCurrency(std::string_view kind, std::string_view id) {
    if (kind == EnumName(Shop::RewardType::Currency))
        return FindShopCurrency(id);
    // The id plays no part here, and the first row listing the kind wins, without the Bar check
    // that FindShopCurrency makes.
    for (const CurrencyData* currency : Assets::GetAll<CurrencyData>()) {
        if (std::ranges::find(currency->RewardKinds, kind) != currency->RewardKinds.end())
            return currency;
    }
    return nullptr;
}

const CurrencyData* FindShopCurrency(std::string_view id) {
    const CurrencyData* currency = Assets::Find<CurrencyData>(id);
    return currency && currency->Bar ? currency : nullptr;
}

} // namespace App
