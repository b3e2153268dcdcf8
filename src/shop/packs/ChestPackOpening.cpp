/*
 * Checks chest packs, limits their ad claims by day, and grants their loot. `Open` takes the
 * payment as settled and does not ask `IsRewardedAvailable`, so that question belongs before the
 * ad. The limit rests on one saved day number for each pack, which `Open` writes and
 * `IsRewardedAvailable` reads.
 */
#include "shop/packs/ChestPackOpening.h"

#include "app/analytics/AnalyticService.h"
#include "rewards/chests/ChestData.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/ItemRewards.h"
#include "shop/packs/ShopDay.h"

namespace Shop {

std::optional<std::string> ChestPackOpening::FindFault(const App::ChestPack& pack) const {
    if (pack.id.empty())
        return "it has no id";
    if (!_chestDatabase->TryGetChestData(pack.chestId))
        return fmt::format("its chest '{}' does not exist", pack.chestId);
    if (pack.gemPrice <= 0)
        return fmt::format("its price {} is not positive", pack.gemPrice);
    return std::nullopt;
}

bool ChestPackOpening::IsRewardedAvailable(const App::ChestPack& pack) const {
    if (!pack.isRewarded)
        return false;
    const std::optional<int> today = ShopDay::GetToday();
    // A claim on day 20000 closes the pack for that day and opens it on 20001. An earlier day than
    // the saved one stays closed too.
    return today && GetLastRewardedDay(pack).Get() < *today;
}

RewardInfos ChestPackOpening::Open(const App::ChestPack& pack, const std::string& purchaseType) {
    // Both refusals come before the day is saved, so a call that grants nothing does not use up
    // the claim.
    if (purchaseType != Paid && purchaseType != Rewarded) {
        Log::Error("[ChestPackOpening] Pack({}) bought in an unknown way({}): nothing is granted", pack.id,
                   purchaseType);
        return {};
    }
    const Rewards::ChestData* chest = _chestDatabase->TryGetChestData(pack.chestId);
    if (!chest) {
        Log::Error("[ChestPackOpening] Pack({}) names a chest({}) that does not exist: nothing is granted", pack.id,
                   pack.chestId);
        return {};
    }
    // An ad claim takes today; with no server time there is no day to take, and the watched ad still earns the chest.
    if (const std::optional<int> today = ShopDay::GetToday(); purchaseType == Rewarded && today)
        GetLastRewardedDay(pack).Set(*today);

    const Rewards::ChestRewardData reward{chest};
    // Called once, and its result goes both to analytics and to the caller, so the two report the
    // same loot.
    const RewardInfos rewards = _rewardProcessor->ProcessRewardData(&reward, GetPlacement(*chest, purchaseType));
    _analyticService->TrackChestOpen(chest->Id, rewards, AnalyticsPlacement);
    return rewards;
}

std::string ChestPackOpening::GetPlacement(const Rewards::ChestData& chest, const std::string& purchaseType) {
    // A chest with the id "gold" bought as "paid" gives "iap_chest_open_gold_paid".
    return fmt::format("iap_chest_open_{}_{}", chest.Id, purchaseType);
}

ISavableData<int> ChestPackOpening::GetLastRewardedDay(const App::ChestPack& pack) const {
    // The default of 0 stands for no claim yet, which lies before any present day. Changing the
    // suffix would lose the claims already saved.
    return _savableDataFactory->Create(pack.id + "_rewarded", 0);
}

} // namespace Shop
