#pragma once

#include "combat/gear/GearData.h"
#include "core/rewards/RewardInfo.h"
#include "rewards/chests/ChestData.h"

namespace Rewards {

/// `{ "kind": "Gear", "Gear": "lucky_tee", "Amount": [2, 4] }`
struct GearRewardData : IRewardData, IIdentifiable {
    const Combat::GearData* Gear = nullptr;
    MinMaxInt Amount = MinMaxInt::Exactly(1);

    static std::shared_ptr<const GearRewardData> Dynamic(const Combat::GearData* gear, MinMaxInt amount) {
        auto data = std::make_shared<GearRewardData>();
        data->Gear = gear;
        data->Amount = amount;
        return data;
    }
    static std::shared_ptr<const GearRewardData> Dynamic(const Combat::GearData* gear, int amount) {
        return Dynamic(gear, MinMaxInt::Exactly(amount));
    }

    std::string GetId() const override { return Gear->Id; }

    DESCRIBE(GearRewardData, (), Gear, Amount)
};

struct GearRewardInfo : IRewardInfo {
    const Combat::GearData* Gear;
    int Amount;

    GearRewardInfo(const Combat::GearData* gear, int amount) : Gear(gear), Amount(amount) {}

    int GetAmount() const override { return Amount; }
};

/// `{ "kind": "Chest", "ChestData": "chest_wood" }`. Granting it opens it, so it has no info but those of its loot.
struct ChestRewardData : IMultiRewardData, IIdentifiable {
    const Rewards::ChestData* ChestData;

    explicit ChestRewardData(const Rewards::ChestData* chest = nullptr) : ChestData(chest) {}

    /// Empty without a chest.
    std::string GetId() const override { return ChestData ? ChestData->Id : ""; }

    DESCRIBE(ChestRewardData, (), ChestData)
};

} // namespace Rewards
