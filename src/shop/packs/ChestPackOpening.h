#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"
#include "app/prefs/ISavableDataFactory.h"
#include "core/rewards/RewardInfo.h"

// clang-format off
namespace App { class AnalyticService; }
namespace Rewards { struct ChestData; struct ChestDatabase; class RewardProcessor; }
// clang-format on

namespace Shop {

/// Opens the chest of a chest pack that has been paid for, with gems or with an ad: its loot is rolled and granted
/// here, so that what the reveal shows is what the player has. A pack that may be had for an ad can be had so once a
/// UTC day: the day of its last ad claim is kept under the pack's id + "_rewarded".
class ChestPackOpening : public Object {
public:
    static constexpr const char* Paid = "paid";
    static constexpr const char* Rewarded = "rewarded";
    static constexpr const char* AnalyticsPlacement = "iap_shop";

    /// Why the configuration's pack cannot be sold, if it cannot: no id, a chest that the database does not know, or a
    /// price that is not positive.
    std::optional<std::string> FindFault(const App::ChestPack& pack) const;

    /// Whether the pack can be had for an ad now: never without server time, and once a UTC day.
    bool IsRewardedAvailable(const App::ChestPack& pack) const;

    /// Grants the pack's chest, bought as `purchaseType` says ("paid" or "rewarded"), and returns what it gave. A
    /// chest that the database does not know, or any other purchase type, grants nothing and gives an empty list.
    RewardInfos Open(const App::ChestPack& pack, const std::string& purchaseType);

    static std::string GetPlacement(const Rewards::ChestData& chest, const std::string& purchaseType);

private:
    ISavableData<int> GetLastRewardedDay(const App::ChestPack& pack) const;

    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
};

} // namespace Shop
