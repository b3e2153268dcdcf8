/*
 * Looks up the reward of the challenge that the service has as current, and gives null when there
 * is none.
 */
#include "challenges/ChallengePrize.h"

#include "challenges/ChallengesService.h"

namespace Challenges {

RewardDataPtr ChallengePrize::GetRewardForCurrentChallenge() const {
    const ChallengeData* challenge = _challengesService->CurrentChallenge;
    return challenge ? _challengesService->GetRewardForChallenge(*challenge) : nullptr;
}

} // namespace Challenges
