#pragma once

#include "shop/catalogue/Product.h"

namespace Shop {

/// The shop's settings that ship with the game: data/shop/shop_settings.json.
struct ShopSettingsData : Asset {
    /// The card of each kind of store product that stands in when the product's own card cannot be had, as when the
    /// backend is down. Packaged, so always there.
    OrderedMap<ProductType, const Template*> FallBackUIElements;

    DESCRIBE(ShopSettingsData, (Asset), FallBackUIElements)
};

} // namespace Shop
