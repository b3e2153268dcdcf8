#pragma once

#include "challenges/ChallengeData.h"
#include "core/rewards/RewardInfo.h"

namespace Rewards {
struct ChestData;
}

namespace Challenges {

/// The hub's moments that a result waits for.
enum class TransitionStates : std::int32_t {
    ChallengeComplete = 0,
    ChallengeLost = 1,
    NewChallenge = 2,
    NewChallengeOut = 3,
    ChallengeExpired = 4,
};
DESCRIBE_ENUM(TransitionStates, ChallengeComplete, ChallengeLost, NewChallenge, NewChallengeOut, ChallengeExpired)

/// What the service asks of the challenges hub while it records a result. The hub is a screen, which the rules stand
/// below, so the menu's scene binds it under this name. Every wait must end at once when the hub closes or goes: the
/// service grants and completes after it all the same.
class IChallengesHub {
public:
    virtual ~IChallengesHub() = default;

    virtual bool IsHubOpen() const = 0;
    /// Builds its sections again from the save.
    virtual void Refresh() = 0;
    /// Shows the challenge's next match once a win has moved it on.
    virtual Task<> RefreshCurrentChallenge() = 0;
    /// Flies the reward from the challenge's entry (or the screen's centre) to its bar. `grant` is to be called when
    /// the reward lands; the service calls it itself if the flight ends without.
    virtual Task<> DoRewardDoober(RewardDataPtr reward, const ChallengeData* challenge, std::function<void()> grant,
                                  bool fromCenter) = 0;
    virtual Task<> PlayChallengeTransition(const ChallengeData* challenge, TransitionStates state) = 0;
    /// Shows what a chest of a path gave, which is granted already (the reward sequence, with its free chest for an
    /// ad, source "challenges_reward_claim").
    virtual Task<> ShowChestRewards(const Rewards::ChestData* chest, RewardInfos rewards) = 0;
};

} // namespace Challenges
