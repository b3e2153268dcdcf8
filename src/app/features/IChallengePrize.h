#pragma once

#include "app/Prelude.h"
#include "core/rewards/IRewardData.h"

namespace App {

/// What the challenge being played gives for a win, for the screens of a match that show what is at stake. The
/// challenges answer it, and its users hold it while it is there:
/// `Inject<App::IChallengePrize> _prize{this, WhileBound}`.
class IChallengePrize {
public:
    virtual ~IChallengePrize() = default;

    /// Null when no challenge is being played or its path is finished.
    virtual RewardDataPtr GetRewardForCurrentChallenge() const = 0;
};

} // namespace App
