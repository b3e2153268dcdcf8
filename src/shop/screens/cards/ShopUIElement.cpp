#include "shop/screens/cards/ShopUIElement.h"

#include "backend/store/IIAPProvider.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Shop::UI {

void ShopUIElement::Start() {
    if (const auto& store = _vornFrameworkGateway->Services.IAP)
        store->OnCatalogRefresh.Subscribe(this, &ShopUIElement::OnCatalogRefresh);
}

void ShopUIElement::OnDestroy() {
    if (_vornFrameworkGateway)
        if (const auto& store = _vornFrameworkGateway->Services.IAP)
            store->OnCatalogRefresh.Unsubscribe(this);
}

void ShopUIElement::OnCatalogRefresh() {
    if (!_shopService->GetProductById(GetProduct().productID))
        GetNode().Destroy();
}

} // namespace Shop::UI
