#pragma once

#include "shop/catalogue/DailyOffer.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Shop {

/// Turns an event's rows into the offers that the shop shows.
///
/// The calendar comes from outside, so an offer that could not be shown truthfully or granted as written is left out,
/// with a line that says why, and the others keep their places: one of an unknown reward, or of a gear, chest or
/// costume that nothing is called; one of no amount or an absurd one; and a paid one whose price is nothing or less, or
/// in a currency that cannot pay. Free and rewarded offers are never paid for, so their price does not matter.
struct DailyOfferParser {
    const CurrencyDatabase& currencies;
    const Combat::GearDatabase& gear;
    const Rewards::ChestDatabase& chests;
    const CustomizationSystem::CustomizationDatabase& cosmetics;

    /// Adds a line to `leftOut` for each offer it leaves out.
    std::vector<DailyOffer> Parse(const DailyOfferEvent& event, std::vector<std::string>& leftOut) const;

private:
    DailyOffer ToDailyOffer(const DailyOfferEvent::Offer& offer, std::string offerId) const;
    /// Why the offer may not be shown; empty when it may.
    std::string FindFault(const DailyOffer& offer, const DailyOfferEvent::Offer& row) const;
    std::string FindRewardFault(const DailyOffer& offer, const DailyOfferEvent::Offer& row) const;
};

} // namespace Shop
