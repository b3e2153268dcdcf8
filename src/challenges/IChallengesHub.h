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
/// below, so the menu's scene binds it under this name. The service has granted and recorded everything before it
/// asks for any of these, and every wait must end at once when the hub closes or goes.
class IChallengesHub {
public:
    virtual ~IChallengesHub() = default;

    virtual bool IsHubOpen() const = 0;
    /// Builds its sections again from the save.
    virtual void Refresh() = 0;
    /// Shows the challenge's next match once a win has moved it on.
    virtual Task<> RefreshCurrentChallenge() = 0;
    /// A currency that has just been granted: its bar goes on showing the balance from before, until the reward's
    /// flight lands (or the hub closes). Anything else changes nothing.
    virtual void HoldBackBar(const RewardDataPtr& reward) = 0;
    /// Flies the reward, which is granted already, from the challenge's entry (or the screen's centre) to its bar,
    /// which counts up to the balance as the first icon lands.
    virtual Task<> DoRewardDoober(RewardDataPtr reward, const ChallengeData* challenge, bool fromCenter) = 0;
    virtual Task<> PlayChallengeTransition(const ChallengeData* challenge, TransitionStates state) = 0;
    /// Shows what a chest of a path gave, which is granted already (the reward sequence, with its free chest for an
    /// ad, source "challenges_reward_claim").
    virtual Task<> ShowChestRewards(const Rewards::ChestData* chest, RewardInfos rewards) = 0;
};

} // namespace Challenges
