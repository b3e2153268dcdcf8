#pragma once

#include "content/liveops/LiveEventConfig.h"
#include "shop/catalogue/DailyOffer.h"

namespace Shop {

class ShopService;

/// The daily offers' side of their live events: each running event of its template hands its offers to the shop.
class DailyOfferConfigs : public Content::LiveOps::LiveEventConfig {
public:
    using Config = DailyOfferEvent;
    using Offer = DailyOfferEvent::Offer;

    /// Of several events that run at once, the shop shows the one of the highest.
    int priority = 0;

    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    static Config ParseConfig(const Content::LiveOps::EventData& calendarEvent) { return Config::Parse(calendarEvent); }

    DESCRIBE(DailyOfferConfigs, (LiveEventConfig), priority)

private:
    /// Throws `DataError` for a running event whose configuration does not parse; the shop keeps what it had.
    void Take(const Content::LiveOps::EventData& calendarEvent,
              Content::LiveOps::ActivationType activation) const override;

    mutable Inject<ShopService> _shop{this, WhileBound};
};

} // namespace Shop
