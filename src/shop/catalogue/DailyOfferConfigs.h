#pragma once

#include "content/liveops/EventConfig.h"
#include "shop/catalogue/DailyOffer.h"

namespace Content::LiveOps {
class ILiveOpsService;
}

namespace Shop {

class ShopService;

/// The daily offers' side of their live events: each running event of its template hands its offers to the shop.
class DailyOfferConfigs : public Content::LiveOps::EventConfig {
public:
    using Config = DailyOfferEvent;
    using Offer = DailyOfferEvent::Offer;

    /// Of several events that run at once, the shop shows the one of the highest.
    int priority = 0;

    /// Throws `DataError` for an ongoing event whose configuration does not parse; the shop keeps what it had.
    void Initialize(const Content::LiveOps::EventData& calendarEvent,
                    Content::LiveOps::ActivationType activation) const override;
    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    static Config ParseConfig(const Content::LiveOps::EventData& calendarEvent) { return Config::Parse(calendarEvent); }

    DESCRIBE(DailyOfferConfigs, (EventConfig), priority)

private:
    mutable Inject<ShopService> _shop{this, WhileBound};
    mutable Inject<Content::LiveOps::ILiveOpsService> _liveOps{this, WhileBound};
};

} // namespace Shop
