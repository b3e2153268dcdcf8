/*
 * Shows the counters behind the special offers and lets a tester hand out a costume by id. The
 * rows call back into this object, so the values are read from the saved preferences and the shop
 * when the console asks, and nothing is cached here.
 */
#include "menu/debug/DebugSpecialOfferOptions.h"

#include "app/prefs/ISavableDataFactory.h"
#include "backend/library/session/Session.h"
#include "engine/debug/DebugConsole.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/CustomizationService.h"
#include "shop/catalogue/ShopService.h"
#include "shop/screens/special_offers/SpecialOfferScreen.h"

namespace Main {

void DebugSpecialOfferOptions::OnReady() {
    DebugPage page{"Special Offers"};
    page.AddReadOnly("Seen Today", [this] { return DescribeShowCounts(); });
    page.AddReadOnly("Matches", [this] { return fmt::to_string(GetPreference("attempt_count")); });
    page.AddReadOnly("Matches While Locked",
                     [this] { return fmt::to_string(GetPreference("attempt_count_while_lock_shop")); });
    // The getter returns an empty text because the row is a command, not a setting: the entered id
    // goes to GiveCostume and is not kept.
    page.AddText("Give Costume", [] { return std::string{}; }, [this](const std::string& id) { GiveCostume(id); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugSpecialOfferOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

int DebugSpecialOfferOptions::GetPreference(std::string key) const {
    // The 0 is the default, so a key that was not saved yet reads as zero.
    return _savableDataFactory->Create(std::move(key), 0).Get();
}

/// "special_offer_knight 1, special_offer_astronaut 0", in the store's order.
std::string DebugSpecialOfferOptions::DescribeShowCounts() const {
    // The count keys are made per day, so they need the server's time, and the products need a
    // loaded catalogue.
    if (!_shopService->IsReady() || Halyx::Session::GetTime() == 0)
        return "unknown";
    std::vector<std::string> counts;
    for (const Shop::Product& product : _shopService->GetProductsByType(Shop::ProductType::SpecialOffer)) {
        // The key comes from the offer screen itself, so both look at the same counter.
        const int count = GetPreference(Shop::UI::SpecialOfferScreen::ShowCountKeyByDay(product));
        counts.push_back(fmt::format("{} {}", product.productName, count));
    }
    return fmt::format("{}", fmt::join(counts, ", "));
}

void DebugSpecialOfferOptions::GiveCostume(const std::string& id) const {
    if (!_customizationDatabase->GetCostume(id)) {
        Log::Warning("There is no costume '{}' to give", id);
        return;
    }
    if (!_customizationService->HasCostume(id))
        _customizationService->AddCostume(id);
}

} // namespace Main
