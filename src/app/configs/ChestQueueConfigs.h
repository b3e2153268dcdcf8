#pragma once

#include "framework/configs/HalyxConfigWrapper.h"

namespace App {

/// Gems for each hour that is left of a chest's unlock.
struct FinishNowPrice {
    struct ChestEntity {
        std::string id;
        int price = 0;

        DESCRIBE(ChestEntity, (), id, price)
    };

    std::vector<ChestEntity> pricePerHours;
    int defaultPricePerHour = 50;

    int GetPricePerHour(std::string_view chestId) const {
        const auto entity = std::ranges::find(pricePerHours, chestId, &ChestEntity::id);
        return entity == pricePerHours.end() ? defaultPricePerHour : entity->price;
    }

    DESCRIBE(FinishNowPrice, (), pricePerHours, defaultPricePerHour)
};

struct ChestQueueSettings {
    FinishNowPrice finishNowPrice;
    /// What watching an ad takes off an unlock.
    int rewardedMinusMinutes = 30;
    std::string firstChestId = "chest_small";

    DESCRIBE(ChestQueueSettings, (), finishNowPrice, rewardedMinusMinutes, firstChestId)
};

struct ChestQueueEntity {
    std::string queueId;
    std::vector<std::string> tourNames;
    /// Chest ids, in the order they are earned.
    std::vector<std::string> chestQueue;

    DESCRIBE(ChestQueueEntity, (), queueId, tourNames, chestQueue)
};

/// Queues that take the place of those in the `ChestQueueDatabase`.
struct TourChestQueueSettings {
    std::vector<ChestQueueEntity> chestQueue;

    DESCRIBE(TourChestQueueSettings, (), chestQueue)
};

struct ChestQueueConfigData {
    ChestQueueSettings chestQueueSettings;
    TourChestQueueSettings tourChestQueueSettings;

    DESCRIBE(ChestQueueConfigData, (), chestQueueSettings, tourChestQueueSettings)
};

class ChestQueueConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<ChestQueueConfigData> {
public:
    ChestQueueConfigs() : HalyxConfigWrapper("Chest Queue Configs", "ChestQueueConfigData") {}

    const ChestQueueSettings& GetSettings() const { return GetData().chestQueueSettings; }
};

} // namespace App
