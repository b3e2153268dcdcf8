#pragma once

#include "shop/catalogue/ShopService.h"

// clang-format off
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop::UI {

/// A card that shows a product of the store's catalogue. Its section makes it from the product's own template, injects
/// it, and then calls `Init`. Once started it follows the catalogue: a card whose product is no longer sold removes
/// itself when the catalogue is fetched again, and so does one that misses a part of its template as it sets up.
class ShopUIElement : public Component {
public:
    const Product& GetProduct() const { return _product; }
    /// Shows the product; a card whose template misses a part logs so and removes itself.
    void Init(const Product& product, Ref<Node> loadingScreen);

protected:
    void Start() override;
    void OnDestroy() override;

    /// Shows `_product`.
    virtual void SetUp() = 0;
    /// Out of sight at once, so that its section no longer counts it, and gone at the end of the frame.
    virtual void Remove();

    Product _product;

    Inject<ShopService> _shopService{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _vornFrameworkGateway{this};

private:
    void OnCatalogRefresh();

    DESCRIBE(ShopUIElement, (Component))
};

} // namespace Shop::UI
