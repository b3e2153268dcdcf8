#include "shop/catalogue/DailyOfferConfigs.h"

#include "content/liveops/ILiveOpsService.h"
#include "shop/catalogue/ShopService.h"

namespace Shop {

using Content::LiveOps::ActivationType;

void DailyOfferConfigs::Initialize(const Content::LiveOps::EventData& calendarEvent, ActivationType activation) const {
    const Injector& injector = InjectionContainer::GetInjector();
    switch (activation) {
    case ActivationType::Early: return;
    case ActivationType::Expired:
        // Its offers are keyed by the event's id, which no later event shares: there is nothing to finish.
        if (const auto liveOps = injector.Get<Content::LiveOps::ILiveOpsService>())
            liveOps->EraseEventSnapshot(calendarEvent);
        return;
    case ActivationType::Ongoing:
        Config offers = ParseConfig(calendarEvent);
        if (const Ref<ShopService> shop = injector.Get<ShopService>())
            shop->SetDailyOffers(std::move(offers), priority);
        return;
    }
}

} // namespace Shop
