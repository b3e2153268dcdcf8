/*
 * Adds a read-only entry to the debug console that lists the current daily offers, with its text
 * built by a callback into the shop service.
 */
#include "shop/catalogue/DebugShopOptions.h"

#include "engine/debug/DebugConsole.h"

namespace Shop {

void DebugShopOptions::OnReady() {
    DebugPage page{"Shop"};
    page.AddReadOnly("DailyOffers", [this] { return DescribeDailyOffers(); });
    System<DebugConsole>().Add(this, std::move(page));
}

std::string DebugShopOptions::DescribeDailyOffers() const {
    const auto& offers = _shopService->GetDailyOffers();
    // Differs from an event whose offers were all left out, which gives its id and a colon.
    if (!offers)
        return "none";
    std::string text = _shopService->GetOfferId() + ":";
    for (const DailyOffer& offer : *offers)
        text += fmt::format(" {} {};", offer.OfferId, offer.Label);
    return text;
}

} // namespace Shop
