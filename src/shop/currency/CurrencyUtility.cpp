/*
 * Scales an amount by the last unlocked tour's multiplier and rounds it: 10 at 1.5 gives 15.
 */
#include "shop/currency/CurrencyUtility.h"

#include "progression/road/RewardPathUnlockInfo.h"

namespace Shop {

int CurrencyUtility::GetCurrencyWithTour(int baseAmount) const {
    const float multiplier = _rewardPathUnlockInfo->GetLastTourUnlocked()->CurrencyMultiplier;
    return Math::RoundToInt(multiplier * static_cast<float>(baseAmount));
}

} // namespace Shop
