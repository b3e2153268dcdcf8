/*
 * Writes the texts for entry fees and rewards, and picks the tour to open on by testing unlocking
 * and funds together.
 */
#include "world/tours/TourSelection.h"

namespace Main {

std::string TourTexts::EntryFee(const TourData& tour) {
    if (!tour.HasEntryCost())
        return "Entry: FREE";
    return fmt::format("Entry: {}{}", tour.EntryCost.currencyData->GetTextSprite(), tour.EntryCost.value);
}

std::string TourTexts::Reward(const CurrencyRewardData& reward) {
    return fmt::format("{}{}", reward.Currency->GetTextSprite(), reward.Amount.ToDisplayString());
}

bool CanAfford(const TourData& tour, CurrencySave& currencySave) {
    const CurrencyValueData& cost = tour.EntryCost;
    // The missing currency is tested first, since the balance lookup reads its Uid.
    return !cost.currencyData || currencySave.GetValue(cost.currencyData->Uid) >= static_cast<float>(cost.value);
}

int GetTargetTourIndex(const std::vector<const TourData*>& tours,
                       const std::function<bool(const TourData&)>& isUnlocked, CurrencySave& currencySave) {
    // Runs from the last tour down and stops before index 0, which is returned untested, even for
    // an empty list. With tour 3 locked and tour 2 too dear, an affordable, unlocked tour 1 wins.
    for (int index = static_cast<int>(tours.size()) - 1; index >= 1; --index) {
        const TourData& tour = *tours[static_cast<std::size_t>(index)];
        if (isUnlocked(tour) && CanAfford(tour, currencySave))
            return index;
    }
    return 0;
}

} // namespace Main
