#include "shop/screens/cards/StorePrice.h"

#include "app/feedback/ToastFeedback.h"
#include "backend/store/IIAPProvider.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Shop::UI::StorePrice {

void SetUp(Button& button, const Product& product, VornGames::Framework::IVornFrameworkGateway& gateway,
           Ref<App::ToastFeedback> toast) {
    std::string price;
    if (const auto& store = gateway.Services.IAP)
        price = store->GetLocalizedProductPriceString(product.productID);
    // The product's own copy of the catalogue, for a store that has since lost it.
    button.SetText(price.empty() ? product.BaseIAPProduct.GetPriceString() : price);
    button.OnClick.Unsubscribe(&button);
    button.OnClick.Subscribe(&button, [toast = std::move(toast)] {
        if (toast)
            toast->Show(std::string{UnavailableMessage});
    });
}

} // namespace Shop::UI::StorePrice
