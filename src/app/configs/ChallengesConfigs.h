#pragma once

#include "app/configs/RewardNode.h"
#include "framework/configs/HalyxConfigWrapper.h"

namespace App {

/// What the backend changes about one challenge.
struct ChallengeInfo {
    std::string challengeId;
    /// Below 0 leaves the threshold to the trophy road.
    int trophyRequired = -1;
    std::vector<RewardNode> challengePath;

    DESCRIBE(ChallengeInfo, (), challengeId, trophyRequired, challengePath)
};

struct PermanentChallengeSettings {
    std::vector<ChallengeInfo> challenges;

    /// Null for a challenge that is not listed.
    const ChallengeInfo* GetChallengeInfoById(std::string_view id) const {
        const auto challenge = std::ranges::find(challenges, id, &ChallengeInfo::challengeId);
        return challenge == challenges.end() ? nullptr : &*challenge;
    }

    DESCRIBE(PermanentChallengeSettings, (), challenges)
};

struct ChallengesConfigData {
    PermanentChallengeSettings permanentChallengeSettings;

    DESCRIBE(ChallengesConfigData, (), permanentChallengeSettings)
};

class ChallengesConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<ChallengesConfigData> {
public:
    ChallengesConfigs() : HalyxConfigWrapper("Challenges Configs", "ChallengesConfigData") {}
};

} // namespace App
