#pragma once

#include "shop/catalogue/ShopUtility.h"
#include "shop/screens/cards/ShopPackUI.h"

namespace Shop::UI {

/// What kind of card a template makes, by the class of its root's card; `Other` for a class that the shop's rules
/// need not tell apart, or for no template.
ShopCardKind GetCardKind(const Prefab<ShopPackUI>& cardTemplate);

} // namespace Shop::UI
