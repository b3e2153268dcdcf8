#pragma once

#include "engine/Prelude.h"

namespace App {

/// A reward as the backend names it: `{ "type": "gear", "id": "lucky_tee", "amount": 3 }`.
struct RewardNode {
    static constexpr std::string_view CurrencyRewardType = "currency";
    static constexpr std::string_view GearRewardType = "gear";
    static constexpr std::string_view ChestRewardType = "chest";
    static constexpr std::string_view CostumeRewardType = "costume";
    static constexpr std::string_view CostumeFragRewardType = "costume-fragment";
    static constexpr std::string_view SmashFxRewardType = "smash-fx";
    static constexpr std::string_view TrailRewardType = "trail";

    std::string type;
    std::string id;
    /// Only currencies, gear and fragments have one.
    int amount = 0;

    DESCRIBE(RewardNode, (), type, id, amount)
};

} // namespace App
