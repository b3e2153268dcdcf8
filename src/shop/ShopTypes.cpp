/*
 * Tells the type registry which data tables, event kinds and UI components the shop brings, and
 * adds the shop's configuration rules on the way. Tables are tied to one file, visuals to a
 * folder, and components are listed by type alone. The checks in ShopChecks later fetch some of
 * these tables through Assets, so a type and its path have to stay in step with the data.
 */
#include "shop/ShopTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "shop/ShopChecks.h"
#include "shop/catalogue/DailyOfferConfigs.h"
#include "shop/catalogue/ShopSettingsData.h"
#include "shop/catalogue/SpecialOfferVisual.h"
#include "shop/currency/CurrencyRefillData.h"
#include "shop/lucky_spin/LuckySpinSettings.h"
#include "shop/lucky_spin/LuckySpinVisual.h"
#include "shop/screens/ShopInfoScreen.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/cards/FreeChestPackUI.h"
#include "shop/screens/cards/LuckySpinShopPackUI.h"
#include "shop/screens/cards/OfferPackUI.h"
#include "shop/screens/cards/ShopBundleUIElement.h"
#include "shop/screens/cards/ShopChestPackUI.h"
#include "shop/screens/cards/ShopCoinPackUI.h"
#include "shop/screens/cards/ShopCurrencyTicketPackUI.h"
#include "shop/screens/cards/ShopGemPackUIElement.h"
#include "shop/screens/lucky_spin/LuckySpinButton.h"
#include "shop/screens/lucky_spin/LuckySpinInfoItem.h"
#include "shop/screens/lucky_spin/LuckySpinInfoScreen.h"
#include "shop/screens/lucky_spin/LuckySpinItem.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"
#include "shop/screens/lucky_spin/LuckySpinScreen.h"
#include "shop/screens/offers/CostumeOfferInfoScreen.h"
#include "shop/screens/sections/OfferPackContainer.h"
#include "shop/screens/sections/ShopBundleContainer.h"
#include "shop/screens/sections/ShopHorizontalSliderHandler.h"
#include "shop/screens/sections/ShopPackContainer.h"
#include "shop/screens/sections/TicketPackContainer.h"
#include "shop/screens/special_offers/SpecialOfferButton.h"
#include "shop/screens/special_offers/SpecialOfferPopup.h"
#include "shop/screens/special_offers/SpecialOfferScreen.h"
#include "shop/screens/widgets/BadgeView.h"
#include "shop/screens/widgets/RarityView.h"
#include "shop/screens/widgets/RewardView.h"
#include "shop/screens/widgets/TicketBar.h"

namespace Shop {

void RegisterShopTypes(TypeRegistry& types) {
    // This goes to the configuration rules rather than to the registry, which is why it does not
    // use the types argument.
    AddShopConfigRules();
    // CheckTicketRefill names this same path in its reports, so a move of the file has to be made
    // in both places.
    types.AddSingle<CurrencyRefillDatabase>("data/shop/refills.json");
    // Holds the ticket capacity and refill duration that are shown; CheckTicketRefill compares
    // them with the refill table above.
    types.AddSingle<TicketSettingsData>("data/shop/ticket_settings.json");
    types.AddSingle<ShopSettingsData>("data/shop/shop_settings.json");
    // Registered under the base EventConfig with its name as a string. Renaming the class does not
    // change that string, and data that uses the name depends on it.
    types.AddKind<Content::LiveOps::EventConfig, DailyOfferConfigs>("DailyOfferConfigs");
    types.AddComponents<TicketBar, UI::RarityView, UI::BadgeView>();
    types.AddComponents<UI::ShopMenuScreen>();
    types.AddComponents<UI::ShopInfoScreen, UI::ShopCoinPackUI, UI::ShopCurrencyPackUI, UI::ShopCurrencyTicketPackUI>();
    types.AddComponents<UI::ShopChestPackUI, UI::FreeChestPackUI>();
    types.AddComponents<UI::ShopPackContainer, UI::ShopHorizontalSliderHandler, UI::TicketPackContainer>();
    types.AddComponents<UI::IAPPackContainer, UI::ShopBundleContainer, UI::ShopGemPackUIElement,
                        UI::ShopBundleUIElement, UI::RewardView>();
    types.AddComponents<LuckySpinSystem::LuckySpinRewardScreen, LuckySpinSystem::LuckySpinRewardShardFlow>();
    types.AddSingle<LuckySpinSystem::LuckySpinSettings>("data/shop/lucky_spin.json");
    // Folders are given without the "data/" that starts the paths of single files.
    types.AddFolder<LuckySpinSystem::LuckySpinVisual>("lucky_spin/");
    types.AddComponents<LuckySpinSystem::UI::LuckySpinScreen, LuckySpinSystem::UI::LuckySpinItem>();
    types.AddComponents<UI::OfferPackContainer, UI::OfferPackUI>();
    // These two screens belong to the customization namespace but are registered with the shop,
    // whose folders hold their header.
    types.AddComponents<CustomizationSystem::UI::CostumeOfferInfoScreen,
                        CustomizationSystem::UI::CostumeFragmentOfferInfoScreen>();
    types.AddComponents<LuckySpinSystem::UI::LuckySpinInfoScreen, LuckySpinSystem::UI::LuckySpinInfoItem,
                        LuckySpinSystem::UI::LuckySpinButton, UI::LuckySpinShopPackUI>();
    // Takes a folder like the lucky spin visuals, so another visual is another file there and not
    // another line here.
    types.AddFolder<SpecialOfferVisual>("special_offers/");
    types.AddComponents<UI::SpecialOfferScreen, UI::SpecialOfferPopup, UI::SpecialOfferButton>();
}

} // namespace Shop
