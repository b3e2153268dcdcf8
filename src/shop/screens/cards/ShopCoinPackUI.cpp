#include "shop/screens/cards/ShopCoinPackUI.h"

#include "shop/packs/CurrencyPackSales.h"

namespace Shop::UI {

std::string ShopCoinPackUI::GetPlacement(const CurrencyPack& pack, std::string_view purchaseType) const {
    return CurrencyPackSales::GetCoinPlacement(pack, purchaseType);
}

int ShopCoinPackUI::GetFlowAmount(int amount) const {
    return CurrencyPackSales::GetCoinFlowAmount(amount);
}

} // namespace Shop::UI
