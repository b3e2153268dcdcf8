#include "shop/catalogue/DailyOffer.h"

#include "app/meta/StringUtils.h"

namespace Shop {
namespace {

/// Trails, smash effects and tickets are not offered this way.
RewardType ParseRewardType(std::string_view name) {
    const RewardType type = StringUtils::ParseEnumInAnyCase<RewardType>(name).value_or(RewardType::None);
    return type <= RewardType::CostumeFragment ? type : RewardType::None;
}

const CurrencyData* FindPriceCurrency(std::string_view name, const CurrencyDatabase& currencies) {
    for (const CurrencyData* currency : {currencies.Gold(), currencies.Gem(), currencies.Ticket()}) {
        if (StringUtils::EqualsIgnoringCase(name, currency->Uid))
            return currency;
    }
    return nullptr;
}

} // namespace

DailyOfferEvent DailyOfferEvent::Parse(const VornGames::Framework::VornHalyx::EventData& event) {
    auto parsed = event.config.is_null() ? DailyOfferEvent{} : FromJson<DailyOfferEvent>(event.config);
    parsed.EventId = event.id;
    parsed.endDateSec = event.endDateSec;
    return parsed;
}

std::vector<DailyOffer> DailyOfferEvent::ToDailyOffers(const CurrencyDatabase& currencies) const {
    std::vector<DailyOffer> result;
    for (const Offer& offer : offers) {
        result.push_back({
            .OfferId = fmt::format("{}_{}", EventId, result.size()),
            .RewardType = ParseRewardType(offer.rewardType),
            .Id = offer.id,
            .Amount = offer.amount,
            .IsFree = offer.isFree,
            .PriceCurrency = FindPriceCurrency(offer.priceCurrency, currencies),
            .Price = offer.price,
            .Label = offer.label,
            .IconKey = offer.iconKey,
            .IsRewarded = offer.isRewarded,
            .RewardedLimit = offer.rewardedLimit,
            .RewardedCooldown = offer.rewardedCooldown,
        });
    }
    return result;
}

} // namespace Shop
