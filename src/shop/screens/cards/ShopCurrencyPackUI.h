#pragma once

#include "shop/packs/CurrencyPackSales.h"
#include "shop/screens/cards/CurrencyPackUI.h"

namespace Shop::UI {

/// A card of a pack of whatever currency its template names, under the template's own placement.
class ShopCurrencyPackUI : public CurrencyPackUI {
protected:
    const CurrencyPack* ReadPack(const IShopPack& pack) const override { return std::get_if<CurrencyPack>(&pack); }
    const CurrencyData* FindCurrency() const override { return currencyData; }
    std::string GetPlacement(const CurrencyPack&, std::string_view) const override { return analyticsPlacement; }
    const char* GetFreePurchaseType() const override { return "purchase-free"; }

private:
    const CurrencyData* currencyData = nullptr;
    std::string analyticsPlacement;

    DESCRIBE(ShopCurrencyPackUI, (CurrencyPackUI), currencyData, analyticsPlacement)
};

} // namespace Shop::UI
