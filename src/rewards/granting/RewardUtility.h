#pragma once

#include "app/Prelude.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/kinds/RawRewards.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Main { struct TourDatabase; }
namespace App { class IRoadUnlocks; }
namespace World { class CurrencyUtility; }
// clang-format on

namespace Rewards {

/// Turns chests, strings and recipes into rewards that fit the player's progress. It grants nothing.
class RewardUtility : public Object {
public:
    static constexpr int LastUnlockedTour = -1;

    /// The currencies are drawn now; the gear is drawn when the result is processed.
    RewardDataPtr GetChestLootTableReward(const ChestData& chest) const;
    /// With the gear of another player's tour, or none for -1. The currencies still follow the real player's.
    RewardDataPtr GetChestLootTableReward(const ChestData& chest, int tourIndex) const;

    /// Null for an unknown type. An unknown currency or gear throws; an unknown chest or cosmetic gives a reward that
    /// names none.
    RewardDataPtr GetRewardFromRaw(const RewardNode& raw) const;

    /// With a seed the result is the same every time, so that what was shown is what is granted. Null for a recipe
    /// that cannot be met.
    std::shared_ptr<const RawRewardData> GetRawFromDynamic(const DynamicRawRewardData& recipe, int tourIndex,
                                                           std::optional<int> seed = {}) const;

private:
    RewardDataPtr MakeGearPulls(const ChestData& chest, int tourIndex) const;
    OrderedMap<const CurrencyData*, MinMaxInt> ListCurrencies(const ChestData& chest) const;
    std::optional<RewardNode> ResolveCurrency(const DynamicRawRewardData& recipe, const ChestData& chest,
                                              Random& random) const;
    std::optional<RewardNode> ResolveGear(const DynamicRawRewardData& recipe, const ChestData& chest, int tourIndex,
                                          Random random) const;

    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const ChestDatabase> _chestDatabase{this};
    Inject<const Main::TourDatabase> _tourDatabase{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<World::CurrencyUtility> _currencyUtility{this};
};

} // namespace Rewards
