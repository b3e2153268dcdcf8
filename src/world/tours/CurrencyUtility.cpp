/*
 * Multiplies an amount by the current tour's factor: at 1.5, a base of 3 gives 4.5 and returns 4.
 */
#include "world/tours/CurrencyUtility.h"

#include "app/features/IRoadUnlocks.h"
#include "world/tours/TourData.h"

namespace World {

int CurrencyUtility::GetCurrencyWithTour(int baseAmount) const {
    const float multiplier = _tourDatabase->At(_roadUnlocks->GetTourIndex())->CurrencyMultiplier;
    return Math::RoundToInt(multiplier * static_cast<float>(baseAmount));
}

} // namespace World
