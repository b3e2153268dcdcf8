/*
 * Turns the raw rows of a daily offers' event into offers that the shop can grant and sell. Parse
 * converts a row with ToDailyOffer, then asks FindFault whether its reward, icon and price hold
 * up; a faulty row is dropped with a line in leftOut while the others go on. Conversion itself
 * does not fail: unknown names become None or null, and the fault check then words the reason from
 * the raw row.
 */
#include "shop/catalogue/DailyOfferParser.h"

#include "app/configs/RewardCurrency.h"
#include "app/meta/StringUtils.h"
#include "combat/gear/GearData.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/catalogue/ProductParser.h"

namespace Shop {
namespace {

/// A currency that the shop sells, named by its row as the calendar's offers do ("gold"), in any case.
const CurrencyData* FindOfferedCurrency(std::string_view name) {
    // The name is matched in any case, but the shop is asked with the row's own spelling. A
    // currency that exists but is not sold comes back as whatever FindShopCurrency gives for it.
    for (const CurrencyData* currency : Assets::GetAll<CurrencyData>()) {
        if (StringUtils::EqualsIgnoringCase(name, currency->Uid))
            return FindShopCurrency(currency->Uid);
    }
    return nullptr;
}

/// Trails and smash effects are not offered this way. A currency is named by its row, or as `Currency` with the row as
/// the id.
RewardType ParseRewardType(std::string_view name) {
    if (FindOfferedCurrency(name))
        return RewardType::Currency;
    const RewardType type = StringUtils::ParseEnumInAnyCase<RewardType>(name).value_or(RewardType::None);
    // This leans on the order of the enum: types after CostumeFragment are refused, apart from
    // Currency. A new type placed before it would be let through and would need its own case in
    // FindRewardFault.
    return type <= RewardType::CostumeFragment || type == RewardType::Currency ? type : RewardType::None;
}

} // namespace

// Ids come from the place in the event, not in the result. If the second of three rows did not
// read, the offers are still numbered 0 and 2, so claims kept under an id stay with their offer.
std::vector<DailyOffer> DailyOfferParser::Parse(const DailyOfferEvent& event, std::vector<std::string>& leftOut) const {
    std::vector<DailyOffer> offers;
    for (std::size_t place = 0; place < event.offers.size(); ++place) {
        // A row that did not read has had its warning.
        if (!event.offers[place])
            continue;
        DailyOffer offer = ToDailyOffer(*event.offers[place], event.MakeOfferId(place));
        // ToDailyOffer sees one row and not the event, so the end date is filled in here; left at
        // 0, the offer would never end.
        offer.EndDateSec = event.endDateSec;
        if (const std::string fault = FindFault(offer, *event.offers[place]); !fault.empty()) {
            leftOut.push_back(fmt::format("The daily offer '{}' is left out: {}", offer.OfferId, fault));
            continue;
        }
        offers.push_back(std::move(offer));
    }
    return offers;
}

// A row whose type is a currency's name, such as "gold", takes that currency's Uid as its id and
// ignores the id it came with. A row of type "Currency" keeps its own id.
DailyOffer DailyOfferParser::ToDailyOffer(const DailyOfferEvent::Offer& offer, std::string offerId) const {
    return {
        .OfferId = std::move(offerId),
        .RewardType = ParseRewardType(offer.rewardType),
        .Id = FindOfferedCurrency(offer.rewardType) ? FindOfferedCurrency(offer.rewardType)->Uid : offer.id,
        .Amount = offer.amount,
        .IsFree = offer.isFree,
        .PriceCurrency = FindOfferedCurrency(offer.priceCurrency),
        .Price = offer.price,
        .Label = offer.label,
        .IconKey = offer.iconKey,
        .IsRewarded = offer.isRewarded,
        .RewardedLimit = offer.rewardedLimit,
        .RewardedCooldown = offer.rewardedCooldown,
    };
}

// Returns the first fault found, or an empty string for a good offer. The reward is checked before
// the price, so an offer with both wrong reports only the reward.
std::string DailyOfferParser::FindFault(const DailyOffer& offer, const DailyOfferEvent::Offer& row) const {
    if (std::string fault = FindRewardFault(offer, row); !fault.empty())
        return fault;
    if (!offer.IconKey.empty() && !IsContentKey(offer.IconKey))
        return fmt::format("'{}' is no content key", offer.IconKey);
    // Free and rewarded offers need no price, so theirs is not looked at.
    if (offer.IsFree || offer.IsRewarded)
        return "";
    // The parsed currency is null here, so the message quotes the row's text.
    if (!offer.PriceCurrency)
        return fmt::format("its price is in the unknown currency '{}'", row.priceCurrency);
    if (offer.Price <= 0)
        return "its price is nothing or less";
    return "";
}

std::string DailyOfferParser::FindRewardFault(const DailyOffer& offer, const DailyOfferEvent::Offer& row) const {
    switch (offer.RewardType) {
    case RewardType::None: return fmt::format("its reward type '{}' is unknown", row.rewardType);
    case RewardType::Currency:
        if (!FindShopCurrency(offer.Id))
            return fmt::format("it offers the unknown currency '{}'", offer.Id);
        break;
    case RewardType::Gear:
        if (!gear.FindGear(offer.Id))
            return fmt::format("it offers the unknown gear '{}'", offer.Id);
        break;
    case RewardType::Chest:
        if (!chests.TryGetChestData(offer.Id))
            return fmt::format("it offers the unknown chest '{}'", offer.Id);
        break;
    case RewardType::Costume:
    // A fragment is named by the id of its costume, so both share one lookup.
    case RewardType::CostumeFragment:
        if (!cosmetics.GetCostume(offer.Id))
            return fmt::format("it offers the unknown costume '{}'", offer.Id);
        break;
    default: break;
    }
    // A costume is one, whatever the amount says.
    if (offer.RewardType == RewardType::Costume)
        return "";
    // Currencies have a limit of their own, apart from gear, chests and fragments. The limit
    // itself is still allowed, while 0 is not.
    const int limit = static_cast<int>(offer.RewardType == RewardType::Currency ? ProductParser::MaxCurrencyAmount
                                                                                : ProductParser::MaxItemAmount);
    if (offer.Amount <= 0 || offer.Amount > limit)
        return fmt::format("{} is no amount to grant", offer.Amount);
    return "";
}

} // namespace Shop
