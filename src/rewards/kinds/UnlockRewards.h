#pragma once

// Rewards that grant nothing themselves: standing on the trophy road is what unlocks the thing they name.

#include "app/features/FeatureData.h"
#include "combat/abilities/AbilityData.h"
#include "core/rewards/IRewardData.h"
#include "world/modes/ModeData.h"
#include "world/tours/TourData.h"

namespace App {
class ChallengesConfigs;
}

namespace Rewards {

struct AbilityRewardData : IRewardData, IIdentifiable {
    const Combat::AbilityData* Ability = nullptr;

    std::string GetId() const override { return Ability->Id; }

    DESCRIBE(AbilityRewardData, (), Ability)
};

struct FeatureRewardData : IRewardData {
    const App::FeatureData* Feature = nullptr;

    DESCRIBE(FeatureRewardData, (), Feature)
};

struct ModeRewardData : IRewardData, IIdentifiable {
    const Game::ModeData* Mode = nullptr;

    std::string GetId() const override { return Mode->Id; }

    DESCRIBE(ModeRewardData, (), Mode)
};

struct TourRewardData : IRewardData {
    const Main::TourData* Tour = nullptr;

    DESCRIBE(TourRewardData, (), Tour)
};

/// A challenge that the road opens once the player stands at its entry. The challenges are built on top of the road,
/// so the road reaches the one named here only through these three.
struct IChallengeRewardData : IRewardData {
    /// The road's entry asks for this many trophies before the hub offers the challenge, unless the backend's
    /// settings, if given, name another number.
    virtual void SetTrophyThreshold(int trophies, const App::ChallengesConfigs* remote) const = 0;
    virtual const Sprite* GetRoadIcon() const = 0;
    virtual const std::string& GetChallengeTitle() const = 0;
};

} // namespace Rewards
