/*
 * Shared base of the lucky spin tests: it builds small packs and reaches the live configuration
 * and the saved batch.
 */
#pragma once

#include "app/configs/ShopConfigs.h"
#include "rewards/RewardsTest.h"
#include "shop/lucky_spin/LuckySpinBatch.h"

namespace LuckySpinSystem {

/// A new player, and packs made to show one thing.
class LuckySpinTest : public Testing::RewardsTest {
protected:
    static App::LuckySpinRewardData Category(LuckySpinRewardType type, int weight, std::vector<std::string> ids,
                                             Rarity rarity = Rarity::Common, int amount = 1) {
        App::LuckySpinRewardData category{.rewardType = type, .weight = weight, .rarity = rarity};
        // The label copies the id before the id is moved from; braces evaluate in this order.
        for (std::string& id : ids)
            category.rewardItems.push_back({.label = id, .id = std::move(id), .amount = amount, .weight = 1});
        return category;
    }
    static LuckySpinPack Pack(std::string id, std::vector<App::LuckySpinRewardData> categories) {
        return {.id = std::move(id), .label = "Test Spin", .rewardData = std::move(categories)};
    }
    // A reference to the shared data, so a test's changes reach the code under test.
    static ShopConfigData& Config() { return Get<ShopConfigs>()->GetData(); }
    // A new object on each call; the batch itself lives in the saved data, so separate calls
    // agree.
    static LuckySpinBatch Batch() { return LuckySpinBatch{*Get<VornGames::Savable::ISavableDataFactory>()}; }
};

} // namespace LuckySpinSystem
