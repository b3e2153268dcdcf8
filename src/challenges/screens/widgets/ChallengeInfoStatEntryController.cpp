/*
 * Fills the two labels of a stat comparison with rounded, grouped numbers.
 */
#include "challenges/screens/widgets/ChallengeInfoStatEntryController.h"

#include <cmath>

namespace Challenges::UI {

void ChallengeInfoStatEntryController::Setup(float currentStat, float recommendedStat) {
    CurrentStat->SetText(FormatStat(currentStat));
    RecommendedStat->SetText(FormatStat(recommendedStat));
}

std::string ChallengeInfoStatEntryController::FormatStat(float value) {
    const auto whole = static_cast<long long>(std::ceil(value));
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Works from the right: 1234567 gets commas at 4 and then at 1, giving "1,234,567". The index
    // is signed so that it can drop below zero and end the loop, and 999 starts at 0 and gets
    // none.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

} // namespace Challenges::UI
