/*
 * Runs the life of a store card: `Init` copies the product and calls the derived `SetUp`, `Start`
 * subscribes to the store's catalogue, and a refresh that no longer finds the product removes the
 * card.
 */
#include "shop/screens/cards/ShopUIElement.h"

#include "backend/store/IIAPProvider.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Shop::UI {

void ShopUIElement::Init(const Product& product, Ref<Node> /*loadingScreen*/) {
    _product = product;
    // Only an absent object is handled here; any other exception passes on to the caller.
    try {
        SetUp();
    } catch (const AbsentObjectError& error) {
        Log::Error("[{}] Handled exception: ShopService({}), product({})\n{}", ShortTypeName(typeid(*this)),
                   static_cast<bool>(_shopService), _product.productID, error.what());
        Remove();
    }
}

void ShopUIElement::Remove() {
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void ShopUIElement::Start() {
    if (const auto& store = _vornFrameworkGateway->Services.IAP)
        store->OnCatalogRefresh.Subscribe(this, &ShopUIElement::OnCatalogRefresh);
}

void ShopUIElement::OnDestroy() {
    // The gateway or its store may be absent at destruction, so both are checked before
    // unsubscribing.
    if (_vornFrameworkGateway)
        if (const auto& store = _vornFrameworkGateway->Services.IAP)
            store->OnCatalogRefresh.Unsubscribe(this);
}

void ShopUIElement::OnCatalogRefresh() {
    if (!_shopService->GetProductById(_product.productID))
        Remove();
}

} // namespace Shop::UI
