#include "challenges/ChallengeRewardData.h"

namespace Challenges {

// Needs `Challenge` to be set; only the look may be absent.
const Sprite* ChallengeRewardData::GetRoadIcon() const {
    return Challenge->VisualData ? Challenge->VisualData->RewardPathIcon : nullptr;
}

} // namespace Challenges
