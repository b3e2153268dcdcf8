#pragma once

#include "core/currency/CurrencySave.h"
#include "world/tours/TourData.h"

namespace Main {

/// A tour's entry fee and rewards as its card writes them, each amount behind its currency's picture.
namespace TourTexts {

std::string EntryFee(const TourData& tour);
std::string Reward(const CurrencyRewardData& reward);

} // namespace TourTexts

/// Whether the player holds enough for the entry fee. A fee that names no currency costs nothing.
bool CanAfford(const TourData& tour, CurrencySave& currencySave);

/// The tour that the selector opens on: the furthest that is unlocked and affordable, or else the first.
int GetTargetTourIndex(const std::vector<const TourData*>& tours,
                       const std::function<bool(const TourData&)>& isUnlocked, CurrencySave& currencySave);

} // namespace Main
