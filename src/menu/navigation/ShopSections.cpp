/*
 * Checks the unlock, switches the store tab on, makes sure the shop screen is open and then starts
 * the scroll without waiting for it.
 */
#include "menu/navigation/ShopSections.h"

#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "menu/navigation/NavbarScreen.h"
#include "shop/screens/ShopMenuScreen.h"

namespace Main {

using App::ShopSection;
using Shop::UI::ShopMenuScreen;

namespace {

Task<> ScrollTo(ShopMenuScreen& shop, ShopSection section) {
    switch (section) {
    case ShopSection::Gold: return shop.ScrollToCoinSection();
    case ShopSection::Gem: return shop.ScrollToGemSection();
    case ShopSection::Ticket: return shop.ScrollToTicketSection();
    case ShopSection::Chest: return shop.ScrollToChestSection();
    case ShopSection::Offer: return shop.ScrollToOfferSection();
    }
    // This function is no coroutine itself, so an unknown section throws straight at the caller,
    // not inside the forgotten task.
    throw std::out_of_range{"Shop section not supported"};
}

} // namespace

void ShopSections::OpenAt(ShopSection section) {
    if (!_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Shop))
        return;
    // The store tab opens the shop, so that the tab and the screen agree.
    _uiFrame->Get<NavbarScreen>()->ToggleStore(true);
    // A store tab that was already on may raise no change, so the shop is opened here if the tab
    // did not do it.
    const Ref<ShopMenuScreen> shop =
        _uiFrame->IsOpened<ShopMenuScreen>() ? _uiFrame->Get<ShopMenuScreen>() : _uiFrame->Open<ShopMenuScreen>();
    ScrollTo(*shop, section).Forget();
}

} // namespace Main
