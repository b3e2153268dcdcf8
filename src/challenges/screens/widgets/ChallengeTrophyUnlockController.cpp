/*
 * Shows the required trophies in the same number format as the stat comparison; the condition is
 * met from exactly that count upwards.
 */
#include "challenges/screens/widgets/ChallengeTrophyUnlockController.h"

#include "challenges/screens/widgets/ChallengeInfoStatEntryController.h"

namespace Challenges::UI {

void ChallengeTrophyUnlockController::SetTrophyValue(float currentCount, float requiredCount) {
    trophyCountText->SetText(ChallengeInfoStatEntryController::FormatStat(requiredCount));
    _conditionMet = currentCount >= requiredCount;
}

} // namespace Challenges::UI
