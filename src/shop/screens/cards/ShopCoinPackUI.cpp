/*
 * Supplies the gold card's placement, leaving the naming rule to `CurrencyPackSales`, which also
 * receives the purchase type.
 */
#include "shop/screens/cards/ShopCoinPackUI.h"

#include "shop/packs/CurrencyPackSales.h"

namespace Shop::UI {

std::string ShopCoinPackUI::GetPlacement(const CurrencyPack& pack, std::string_view purchaseType) const {
    return CurrencyPackSales::GetGoldPlacement(pack, purchaseType);
}

} // namespace Shop::UI
