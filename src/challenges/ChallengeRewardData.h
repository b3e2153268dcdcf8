#pragma once

#include "challenges/ChallengeData.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Challenges {

/// A trophy road entry that opens a challenge: `{ "kind": "Challenge", "Challenge": "duel_warmup" }`.
struct ChallengeRewardData : Rewards::IChallengeRewardData {
    const ChallengeData* Challenge = nullptr;

    void SetTrophyThreshold(int trophies, const App::ChallengesConfigs* remote) const override {
        Challenge->SetTrophyThreshold(trophies, remote);
    }
    const Sprite* GetRoadIcon() const override;
    const std::string& GetChallengeTitle() const override { return Challenge->ChallengeTitle; }

    DESCRIBE(ChallengeRewardData, (), Challenge)
};

} // namespace Challenges
