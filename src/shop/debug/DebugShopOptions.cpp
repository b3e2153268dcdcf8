/*
 * Puts a page into the debug console that lists the daily offers and grants a product by its id.
 * The console keeps callbacks that use this object.
 */
#include "shop/debug/DebugShopOptions.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "engine/debug/DebugConsole.h"
#include "shop/screens/ShopRewardSequence.h"

namespace Shop {

void DebugShopOptions::OnReady() {
    DebugPage page{"Shop"};
    page.AddReadOnly("DailyOffers", [this] { return DescribeDailyOffers(); });
    // The field reads as empty because there is no value to show; entering an id starts the grant
    // without waiting for it.
    page.AddText(
        "Grant Product", [] { return std::string{}; },
        [this](const std::string& productId) { GrantProduct(productId).Forget(); });
    System<DebugConsole>().Add(this, std::move(page));
}

std::string DebugShopOptions::DescribeDailyOffers() const {
    const auto& offers = _shopService->GetDailyOffers();
    if (!offers)
        return "none";
    std::string text = _shopService->GetOfferId() + ":";
    for (const DailyOffer& offer : *offers)
        text += fmt::format(" {} {};", offer.OfferId, offer.Label);
    return text;
}

// The id is taken by value so that the coroutine has its own copy once the caller's string is
// gone.
Task<> DebugShopOptions::GrantProduct(std::string productId) {
    const std::optional<Product> product = _shopService->GetProductById(productId);
    const Ref<UIFrame> frame = InjectionContainer::GetInjector().Get<UIFrame>();
    if (!product || !frame) {
        Log::Warning("[Shop] No product '{}' to grant here", productId);
        co_return;
    }
    // Owned by the coroutine, so the sequence lives until the rewards have been given.
    const Owned<UI::ShopRewardSequence> sequence =
        InjectionContainer::GetInjector().Instantiate<UI::ShopRewardSequence>(&frame->GetCanvasRoot());
    co_await sequence->GiveRewardsProduct(*product, "debug_" + productId);
}

} // namespace Shop
