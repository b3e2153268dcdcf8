#pragma once

#include "app/features/IChallengePrize.h"

namespace Challenges {

class ChallengesService;

/// The prize of the challenge being played, for the screens of its match.
class ChallengePrize : public Object, public App::IChallengePrize {
public:
    RewardDataPtr GetRewardForCurrentChallenge() const override;

private:
    Inject<ChallengesService> _challengesService{this};
};

} // namespace Challenges
