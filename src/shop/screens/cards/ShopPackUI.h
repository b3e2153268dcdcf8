#pragma once

#include "shop/catalogue/ShopService.h"

namespace Shop::UI {

class ShopMenuScreen;

/// A card that sells a pack of the shop's configuration for soft currency. Its section makes it from a template and
/// then calls `Init`.
class ShopPackUI : public Component {
public:
    /// The pack that it shows.
    IShopPack PackData;

    /// Starts the card's own set-up and returns at once.
    virtual void Init(const IShopPack& pack, Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) = 0;

    DESCRIBE(ShopPackUI, (Component))
};

} // namespace Shop::UI
