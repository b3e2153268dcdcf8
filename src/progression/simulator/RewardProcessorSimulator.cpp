/*
 * Applies rewards to a `ModelPlayer` held in memory. Single rewards change its currency, gear or
 * current tour, while a chest is first turned into loot for that tour and then handed back to the
 * base class. Because the tour is read afresh for each chest, a tour reward granted earlier
 * changes what later chests are rolled for.
 */
#include "progression/simulator/RewardProcessorSimulator.h"

#include "core/toolbox/collections/ListExtensions.h"
#include "rewards/granting/RewardUtility.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Combat {

void RewardProcessorSimulator::ProcessMultiReward(const IMultiRewardData& data, RewardInfos& rewards, bool mockProcess,
                                                  const std::string& placement) {
    const auto* chest = dynamic_cast<const Rewards::ChestRewardData*>(&data);
    // Multi rewards other than chests, and a chest reward without data, add nothing.
    if (!chest || !chest->ChestData)
        return;
    const int tourIndex = ListExtensions::IndexOf(_tourDatabase->Tours, _player.CurrentTour);
    const RewardDataPtr loot = _rewardUtility->GetChestLootTableReward(*chest->ChestData, tourIndex);
    ProcessRewardDataRecursive(loot.get(), rewards, mockProcess, placement);
}

// The mock flag and the placement are not read here. A kind that matches none of the three
// branches leaves the player as it was.
RewardInfoPtr RewardProcessorSimulator::ProcessReward(const IRewardData& data, bool, const std::string&) {
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(&data))
        _player.ChangeCurrency(currency->Currency->Uid, currency->Amount.GetValue());
    else if (const auto* gear = dynamic_cast<const Rewards::GearRewardData*>(&data))
        _player.AddGear(gear->Gear, gear->Amount.GetValue());
    else if (const auto* tour = dynamic_cast<const Rewards::TourRewardData*>(&data))
        _player.CurrentTour = tour->Tour;
    // Null because the model player has no use for a description of what was granted.
    return nullptr;
}

} // namespace Combat
