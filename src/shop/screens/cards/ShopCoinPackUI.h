#pragma once

#include "shop/screens/cards/CurrencyPackUI.h"

namespace Shop::UI {

/// The gold section's card: gold, more of it flying for a bigger pack.
class ShopCoinPackUI : public CurrencyPackUI {
protected:
    const CurrencyPack* ReadPack(const IShopPack& pack) const override { return std::get_if<CoinPack>(&pack); }
    const CurrencyData* FindCurrency() const override { return _currencyDatabase->Gold(); }
    std::string GetPlacement(const CurrencyPack& pack, std::string_view purchaseType) const override;
    const char* GetFreePurchaseType() const override { return "free"; }

    DESCRIBE(ShopCoinPackUI, (CurrencyPackUI))
};

} // namespace Shop::UI
