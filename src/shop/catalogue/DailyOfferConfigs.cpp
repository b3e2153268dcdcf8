#include "shop/catalogue/DailyOfferConfigs.h"

#include "content/liveops/EventContentCheck.h"
#include "content/liveops/LiveEventRules.h"
#include "shop/catalogue/ShopService.h"

namespace Shop {

using Content::LiveOps::ActivationType;

void DailyOfferConfigs::Take(const Content::LiveOps::EventData& calendarEvent, ActivationType activation) const {
    // Its offers are keyed by the event's id, which no later event shares: there is nothing to finish.
    if (activation == ActivationType::Expired)
        return EraseSnapshot(calendarEvent);
    Config offers = ParseConfig(calendarEvent);
    if (_shop)
        _shop->SetDailyOffers(std::move(offers), priority);
}

void DailyOfferConfigs::CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const {
    using Content::LiveOps::LiveEventLimits;
    // A shipped day offers six; a section of more would never be scrolled through.
    constexpr std::size_t MaxOffers = 24;
    constexpr std::int64_t MaxRewardedLimit = 100;
    constexpr std::int64_t MaxCooldown = 7 * 86'400;
    const Json::array_t* offers = check.List(content, "", "offers", MaxOffers);
    if (!offers || !check.AllObjects(*offers, "offers"))
        return;
    for (std::size_t place = 0; place < offers->size(); ++place) {
        const Json& offer = (*offers)[place];
        const std::string path = check.Join("offers", place);
        // An offer without its reward or amount is the shop's to leave out, as it reads them: the day's others run.
        check.Text(offer, path, "rewardType", LiveEventLimits::MaxIdLength);
        check.Text(offer, path, "id", LiveEventLimits::MaxIdLength);
        check.Integer(offer, path, "amount", 0, LiveEventLimits::MaxAmount);
        check.Flag(offer, path, "isFree");
        check.Flag(offer, path, "isRewarded");
        check.Integer(offer, path, "rewardedLimit", 0, MaxRewardedLimit);
        check.Integer(offer, path, "rewardedCooldown", 0, MaxCooldown);
        check.Text(offer, path, "priceCurrency", LiveEventLimits::MaxIdLength);
        check.Integer(offer, path, "price", 0, LiveEventLimits::MaxAmount);
        check.Text(offer, path, "label", LiveEventLimits::MaxNameLength);
        check.Text(offer, path, "iconKey", LiveEventLimits::MaxNameLength);
    }
}

} // namespace Shop
