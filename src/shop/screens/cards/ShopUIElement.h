#pragma once

#include "shop/catalogue/ShopService.h"

// clang-format off
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop::UI {

/// A card that shows a product of the store's catalogue. Its section makes it from the product's own template, injects
/// it, and then calls `Init`. Once started it follows the catalogue: a card whose product is no longer sold removes
/// itself when the catalogue is fetched again.
class ShopUIElement : public Component {
public:
    virtual const Product& GetProduct() const = 0;
    virtual void Init(const Product& product, Ref<Node> loadingScreen) = 0;

protected:
    void Start() override;
    void OnDestroy() override;

    Inject<ShopService> _shopService{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _vornFrameworkGateway{this};

private:
    void OnCatalogRefresh();

    DESCRIBE(ShopUIElement, (Component))
};

} // namespace Shop::UI
