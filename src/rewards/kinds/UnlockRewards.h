#pragma once

// Rewards that grant nothing themselves: standing on the trophy road is what unlocks the thing they name.

#include "app/features/FeatureData.h"
#include "combat/abilities/AbilityData.h"
#include "core/rewards/IRewardData.h"
#include "world/modes/ModeData.h"
#include "world/tours/TourData.h"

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

} // namespace Rewards
