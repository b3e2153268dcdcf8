/*
 * Reads a live event's offers row by row and answers questions about a finished offer, such as
 * whether its time is over. Parse keeps one slot for each row, which MakeOfferId relies on.
 */
#include "shop/catalogue/DailyOffer.h"

#include "app/configs/RewardCurrency.h"
#include "content/liveops/LiveEventClock.h"
#include "content/liveops/LiveEventConfig.h"
#include "shop/catalogue/ProductParser.h"

namespace Shop {

const CurrencyData* GetCurrency(const DailyOffer& offer) {
    return FindRewardCurrency(offer.RewardType, offer.Id);
}

bool HasEnded(const DailyOffer& offer) {
    // An end of 0 means no end and is tested first, as it would otherwise count as long past. The
    // end second itself already counts as over.
    return offer.EndDateSec != 0 && Content::LiveOps::GetTimeUntil(offer.EndDateSec).count() <= 0;
}

DailyOfferEvent DailyOfferEvent::Parse(const VornGames::Framework::VornHalyx::EventData& event) {
    if (event.id.empty())
        throw DataError{"a daily offers' event has no id"};
    DailyOfferEvent parsed{.EventId = event.id, .endDateSec = event.endDateSec};
    const Json config = Content::LiveOps::LiveEventConfig::ReadContent(event.config);
    if (config.is_null() || !config.contains("offers"))
        return parsed;
    const Json& offers = config["offers"];
    if (!offers.is_array())
        throw DataError{"the daily offers' \"offers\" is not a list"};

    for (const Json& row : offers) {
        try {
            parsed.offers.emplace_back(FromJson<Offer>(row));
        } catch (const DataError& error) {
            // The id is built before the empty slot is added, while the list's size still equals
            // this row's place: after two rows of event "ev", it is "ev_2".
            parsed.leftOut.push_back(fmt::format("The daily offer '{}' is left out: {}",
                                                 parsed.MakeOfferId(parsed.offers.size()), error.what()));
            parsed.offers.emplace_back();
        }
    }
    return parsed;
}

} // namespace Shop
