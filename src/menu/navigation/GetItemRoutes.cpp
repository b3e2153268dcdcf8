/*
 * Tries the ways to an item in a fixed order: challenges, lucky spin, daily offer. The first that
 * has it closes the customization screen and leads there. For the two shop routes the store is
 * opened at once, while the scrolling and what follows it run on as forgotten tasks. These check
 * after their wait that the shop is still open, since the player can move on meanwhile.
 */
#include "menu/navigation/GetItemRoutes.h"

#include "app/features/IChallengesTab.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "menu/navigation/NavbarScreen.h"
#include "rewards/customization/EnumExtensions.h"
#include "rewards/customization/screens/CustomizationScreen.h"
#include "shop/packs/CosmeticSales.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/cards/OfferPackUI.h"
#include "shop/screens/lucky_spin/LuckySpinInfoScreen.h"

namespace Main {

using Challenges::UI::ChallengesHubScreen;
using LuckySpinSystem::UI::LuckySpinInfoScreen;
using Shop::UI::OfferPackUI;
using Shop::UI::ShopMenuScreen;

// True means that a route was started, not that the player got the item. An item both in a lucky
// spin and in an offer leads to the spin. On false no screen has been opened or closed.
bool GetItemRoutes::TryLeadToItem(const std::string& id, CustomizationSystem::CosmeticRarity rarity,
                                  std::span<const Shop::RewardType> rewardTypes) {
    if (_challengesUtility->IsRewardInChallenges(id)) {
        CloseCustomization();
        LeadToChallenges(id);
        return true;
    }
    std::vector<LuckySpinRewardType> spinTypes;
    std::ranges::transform(rewardTypes, std::back_inserter(spinTypes),
                           CustomizationSystem::EnumExtensions::ToLuckySpinRewardType);
    LuckySpinPack pack;
    if (Shop::CosmeticSales::IsItemSellOnLuckySpins(*_shopService, id, rarity, pack, spinTypes)) {
        const Ref<ShopMenuScreen> shop = OpenStore();
        OpenLuckySpinPack(shop, std::move(pack)).Forget();
        return true;
    }
    Shop::DailyOffer offer;
    if (Shop::CosmeticSales::IsItemSellOnOffers(*_shopService, id, offer, rewardTypes)) {
        const Ref<ShopMenuScreen> shop = OpenStore();
        BuyOffer(shop, std::move(offer)).Forget();
        return true;
    }
    return false;
}

// The focus is set before the tab opens, and only on a hub that has already been created.
void GetItemRoutes::LeadToChallenges(const std::string& id) {
    // The hub opens where the challenge that pays the item stands.
    if (const Ref<ChallengesHubScreen> hub = _uiFrame->FindCreated<ChallengesHubScreen>())
        hub->FocusChallenge(_challengesUtility->FindChallengePaying(id));
    // The tab is there only while bound; without it no hub is opened here.
    if (_challengesTab)
        _challengesTab->Open();
}

Ref<ShopMenuScreen> GetItemRoutes::OpenStore() {
    if (const Ref<NavbarScreen> navbar = _uiFrame->Get<NavbarScreen>())
        navbar->ToggleStore(true);
    CloseCustomization();
    // The tab may have opened the shop already, in which case that screen is used instead of
    // opening it again.
    return _uiFrame->IsOpened<ShopMenuScreen>() ? _uiFrame->Get<ShopMenuScreen>() : _uiFrame->Open<ShopMenuScreen>();
}

void GetItemRoutes::CloseCustomization() {
    using CustomizationSystem::UI::CustomizationScreen;
    if (_uiFrame->IsOpened<CustomizationScreen>())
        _uiFrame->Close<CustomizationScreen>();
}

// Shop and pack are taken by value, because the caller does not wait and its own variables are
// gone by the time the scroll ends.
Task<> GetItemRoutes::OpenLuckySpinPack(Ref<ShopMenuScreen> shop, LuckySpinPack pack) {
    co_await shop->ScrollToLuckySpinSection(pack);
    // The player may have left the shop while it scrolled.
    if (!shop || !shop->IsOpened() || _uiFrame->IsOpened<LuckySpinInfoScreen>() ||
        _uiFrame->IsOpening<LuckySpinInfoScreen>())
        co_return;
    _uiFrame->OpenAsync<LuckySpinInfoScreen>(std::move(pack)).Forget();
}

Task<> GetItemRoutes::BuyOffer(Ref<ShopMenuScreen> shop, Shop::DailyOffer offer) {
    co_await shop->ScrollToOfferSection();
    if (!shop || !shop->IsOpened())
        co_return;
    // The card pays and grants as its own tap does, and knows what the offer has left to give. One that has gone
    // since (the event ended, the offer could not be shown) leaves the player at the offers.
    for (const Ref<OfferPackUI>& card : shop->GetNode().GetComponentsInChildren<OfferPackUI>()) {
        // Cards that show another kind of pack give null here and are passed over.
        const auto* shown = card ? std::get_if<Shop::DailyOffer>(&card->PackData) : nullptr;
        if (shown && shown->OfferId == offer.OfferId) {
            // Only the first card with the offer's id is tried, so one call starts at most one
            // purchase.
            card->TryPurchase();
            co_return;
        }
    }
}

} // namespace Main
