/*
 * Opens the special offer screen with a single product, marked as coming from the button, and
 * removes itself once that product's costume is owned. Init stores the product before it
 * subscribes, so a costume event is judged against the right offer, and OnDestroy ends the
 * subscription.
 */
#include "shop/screens/special_offers/SpecialOfferButton.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "rewards/customization/CustomizationService.h"
#include "shop/catalogue/SpecialOfferLimits.h"
#include "shop/screens/special_offers/SpecialOfferScreen.h"

namespace Shop::UI {

void SpecialOfferButton::Init(Product product) {
    _product = std::move(product);
    _customizationService->OnCostumeAdded.Subscribe(this, &SpecialOfferButton::OnCostumeAdded);
    txtLabel->SetText(_product.buttonLabel);
}

void SpecialOfferButton::Start() {
    btnOpen->OnClick.Subscribe(this, &SpecialOfferButton::Open);
}

void SpecialOfferButton::Open() {
    _uiFrame->Open<SpecialOfferScreen>({.SpecialOfferProducts = {_product}, .FromButton = true});
}

bool SpecialOfferButton::CheckAvailableToShow() const {
    return !SpecialOfferLimits::OffersOwnedCostume(
        _product, [this](std::string_view id) { return _customizationService->HasCostume(id); });
}

void SpecialOfferButton::OnCostumeAdded(const std::string&) {
    // The id that arrived is not used: the test asks about the product's own costume.
    if (!CheckAvailableToShow())
        GetNode().Destroy();
}

void SpecialOfferButton::OnDestroy() {
    if (_customizationService)
        _customizationService->OnCostumeAdded.Unsubscribe(this, &SpecialOfferButton::OnCostumeAdded);
}

} // namespace Shop::UI
