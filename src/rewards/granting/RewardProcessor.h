#pragma once

#include "app/events/IEventBus.h"
#include "core/rewards/RewardProcessor.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/kinds/RawRewards.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Combat { class GearSave; }
namespace Core { class CurrencySave; }
namespace CustomizationSystem { class CustomizationService; }
// clang-format on

namespace Rewards {

class RewardUtility;

/// Grants everything that the game gives; call `ProcessRewardData`. The result lists each currency and each piece of
/// gear once, with its sum.
class RewardProcessor : public Kto::Rewards::RewardProcessor {
public:
    /// Grants as `ProcessRewardData` does, but tells no currency's bars of the change: a screen whose icons fly to
    /// them tells them as the icons land.
    RewardInfos ProcessRewardDataBeforeFlight(const RewardDataPtr& data, const std::string& placement);

protected:
    std::span<const std::type_index> GetRewardTypePriorities() const override;
    void PostProcessRewardInfos(RewardInfos& rewards) override;
    void ProcessMultiReward(const IMultiRewardData& data, RewardInfos& rewards, bool mockProcess,
                            const std::string& placement) override;
    RewardInfoPtr ProcessReward(const IRewardData& data, bool mockProcess, const std::string& placement) override;
    int RewardInfoSort(const IRewardInfo& left, const IRewardInfo& right) const override;

private:
    void ProcessChestLoot(const ChestData& chest, RewardInfos& rewards, bool mockProcess, const std::string& placement);
    RewardInfoPtr ProcessRawReward(const RawRewardData& raw, bool mockProcess, const std::string& placement);
    RewardInfoPtr ProcessCurrencyReward(const CurrencyRewardData& data, bool mockProcess, const std::string& placement);
    RewardInfoPtr ProcessGearReward(const GearRewardData& data, bool mockProcess);
    RewardInfoPtr ProcessCostumeReward(const CostumeRewardData& data, bool mockProcess);
    RewardInfoPtr ProcessCostumeFragmentReward(const CostumeFragmentRewardData& data, bool mockProcess);
    RewardInfoPtr ProcessTrailReward(const TrailRewardData& data, bool mockProcess);
    RewardInfoPtr ProcessSmashFXReward(const SmashFXRewardData& data, bool mockProcess);

    /// While a grant's currencies are to fly before the bars hear of them.
    bool _currencyFlies = false;

    Inject<CurrencySave> _currencySave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<const ChestDatabase> _chestDatabase{this};
    Inject<Combat::GearSave> _gearSave{this};
    Inject<RewardUtility> _rewardUtility{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<IEventBus> _eventBus{this};
};

} // namespace Rewards
