#pragma once

#include "shop/screens/cards/ShopCurrencyPackUI.h"

namespace Shop::UI {

/// The ticket section's card, whose template names tickets and their placement.
class ShopCurrencyTicketPackUI : public ShopCurrencyPackUI {
    DESCRIBE(ShopCurrencyTicketPackUI, (ShopCurrencyPackUI))
};

} // namespace Shop::UI
