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
    /// The shipped defaults spell it so; the backend's entry spells it "PermanentChallengeSettings", and either is
    /// read from there.
    PermanentChallengeSettings permanentChallengeSettings;

    void OnRead(const Reader& reader) {
        static constexpr const char* BackendName = "PermanentChallengeSettings";
        const Json& json = reader.GetJson();
        if (!reader.GetContext().isAuthored && json.is_object() && json.contains(BackendName))
            ReadInto(reader.With(json[BackendName]), permanentChallengeSettings);
    }

    DESCRIBE(ChallengesConfigData, (), permanentChallengeSettings)
};

class ChallengesConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<ChallengesConfigData> {
public:
    ChallengesConfigs() : HalyxConfigWrapper("Challenges Configs", "ChallengesConfigData") {}
};

} // namespace App
