#pragma once

#include "app/configs/RewardType.h"
#include "app/economy/CurrencyDatabase.h"
#include "backend/calendar/ILiveOpsCalendarProvider.h"

namespace Shop {

/// One reward that the shop offers for as long as a live event runs.
struct DailyOffer {
    /// The event's id and the offer's place in it, so that a new event starts every offer afresh.
    std::string OfferId;
    Shop::RewardType RewardType = Shop::RewardType::None;
    /// A currency's row, or a gear's, chest's or costume's id.
    std::string Id;
    int Amount = 0;
    bool IsFree = false;
    /// Null when the event names none that things can be bought with.
    const CurrencyData* PriceCurrency = nullptr;
    int Price = 0;
    std::string Label;
    /// Empty for the reward's own icon.
    std::string IconKey;
    bool IsRewarded = false;
    int RewardedLimit = 0;
    /// In seconds.
    int RewardedCooldown = 0;
    /// Its event's end, in server seconds; 0 for an offer made by hand, which has none (the calendar's rules give
    /// every event one).
    std::int64_t EndDateSec = 0;

    bool operator==(const DailyOffer&) const = default;
};

/// By the clock at the moment of asking: an offer whose event is over is neither bought nor claimed, whatever its
/// card or popup still shows.
bool HasEnded(const DailyOffer& offer);
/// The currency that it offers; null for any other reward.
const CurrencyData* GetCurrency(const DailyOffer& offer);
/// What a tap on such an offer is told.
inline constexpr std::string_view OffersEndedMessage = "These offers have ended";

/// The offers of one live event, as the calendar has them.
struct DailyOfferEvent {
    struct Offer {
        std::string rewardType;
        std::string id;
        int amount = 0;
        bool isFree = false;
        bool isRewarded = false;
        int rewardedLimit = 0;
        int rewardedCooldown = 0;
        std::string priceCurrency;
        int price = 0;
        std::string label;
        std::string iconKey;

        DESCRIBE(Offer, (), rewardType, id, amount, isFree, isRewarded, rewardedLimit, rewardedCooldown, priceCurrency,
                 price, label, iconKey)
    };

    std::string EventId;
    std::int64_t endDateSec = 0;
    /// In the event's order. A row that did not read is empty, so that the others keep their places and ids.
    std::vector<std::optional<Offer>> offers;
    /// Why each row that did not read is left out, for the shop to tell once however often the event comes.
    std::vector<std::string> leftOut;

    /// Throws `DataError` if the event has no id, or its configuration (an object, or the text of one) holds something
    /// other than a list of offers. A row that is not an offer is left out, and `leftOut` says why.
    static DailyOfferEvent Parse(const VornGames::Framework::VornHalyx::EventData& event);

    /// "{event id}_{place}".
    std::string MakeOfferId(std::size_t place) const { return fmt::format("{}_{}", EventId, place); }
};
} // namespace Shop
