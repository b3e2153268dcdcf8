/*
 * Checks that chests, chest queues and their configuration leave the player with something to win.
 * The table checks run from `CheckChestTables` and append to its list of problems, while
 * `CheckQueueConfig` is installed as a rule and runs on the configuration it is given. Both paths
 * share `CheckQueue`, so queues from the tables and from the configuration meet the same demands.
 */
#include "rewards/chest_queue/ChestChecks.h"

#include "app/configs/ChestQueueConfigs.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigInstaller.h"
#include "framework/configs/ConfigRules.h"
#include "rewards/chest_queue/ChestQueueUtility.h"

namespace Rewards {
namespace {

// These are the built-in defaults. The tables are checked against them, whereas `CheckQueueConfig`
// works on the configuration that is passed in.
const ChestQueueConfigData& GetConfig() {
    return VornGames::Framework::Configs::ConfigInstaller::GetDefaults<ChestQueueConfigs>();
}

bool HasPulls(const ChestData& chest) {
    // Either bound is enough: a range of 0 to 2 counts as having pulls, and 0 to 0 does not.
    return chest.PullCount.Min > 0 || chest.PullCount.Max > 0;
}

// Goes through the tours one by one, since both the quantities and the gear on offer depend on the
// tour.
void CheckPulls(const TableCheck& check, const ChestData& chest) {
    const auto& tours = Assets::Get<Main::TourDatabase>();
    for (int index = 0; index < std::ssize(tours.Tours); ++index) {
        const auto quantities = chest.GetQuantityForTour(index);
        // A tier without an entry counts as 0. If a tour offers gear of two tiers with quantities
        // 0 and 3, the second one is enough to pass.
        const auto isPulled = [&](const Combat::GearData* gear) { return quantities.GetOr(gear->Tier, 0) > 0; };
        // A tour with no chest gear at all fails too, because `any_of` is false for an empty
        // range.
        check.Require(std::ranges::any_of(tours.GetChestGearUpTo(index), isPulled), "'{}' has no gear in tour {}",
                      chest.Id, index);
    }
}

/// The tutorial opens this chest a second time, as a preview, to learn which item to have the player put on.
void CheckFirstChest(const TableCheck& check, const std::string& id) {
    const ChestData* chest = Assets::Get<ChestDatabase>().TryGetChestData(id);
    if (!check.Require(chest, "the first chest, '{}', does not exist", id))
        return;

    // The cast gives null both for a missing guaranteed reward and for one of another kind, so one
    // test of `reward` covers the two cases.
    const auto* reward = dynamic_cast<const GearRewardData*>(chest->GuaranteedReward.get());
    // The minimum has to be above 0, as an amount of 0 to 1 could come out as nothing. Pulls are
    // ruled out because they would make the content random.
    const bool isFixed = reward && reward->Gear && reward->Amount.Min > 0 && !HasPulls(*chest);
    // The check of the starting gear is nested, as `reward` may only be followed once this one has
    // passed.
    if (check.Require(isFixed, "the first chest has to hold one guaranteed piece of gear, and no pulls")) {
        check.Require(!Assets::Get<Combat::GearDatabase>().NewSaveGears.Contains(reward->Gear),
                      "the first chest holds gear that a new player has already");
    }
}

void CheckChests(const TableCheck& check) {
    const auto& database = Assets::Get<ChestDatabase>();
    check.RequireUniqueIds(database.AllChests, &ChestData::Id);
    check.Require(database.FreeWithAdChest, "no chest is free with an ad");
    for (const ChestData* chest : database.AllChests) {
        if (HasPulls(*chest))
            CheckPulls(check, *chest);
    }
}

// Serves any list of chest ids. `queueId` is used just for the messages, so a list that is no real
// queue can pass a label of its own.
void CheckQueue(const TableCheck& check, const std::string& queueId, const std::vector<std::string>& chestIds,
                const std::string& firstChestId) {
    check.Require(!chestIds.empty(), "the queue '{}' is empty", queueId);
    for (const std::string& id : chestIds) {
        check.Require(Assets::Get<ChestDatabase>().TryGetChestData(id), "the chest '{}' does not exist", id);
        check.Require(id != firstChestId, "the first chest opens without a wait, so '{}' must not give it", queueId);
    }
}

void CheckQueues(const TableCheck& check) {
    constexpr int MaxSlots = ChestQueue::ChestQueueUtility::MaxSlots;
    const auto& database = Assets::Get<ChestQueue::ChestQueueDatabase>();
    // `GetUnlockRefusal` looks at the timers of the slots below `MaxSlots`. With more slots than
    // that, an unlock in a higher one would not stop a second from starting.
    check.Require(database.MaxTimedChests > 0 && database.MaxTimedChests <= MaxSlots, "there have to be 1 to {} slots",
                  MaxSlots);
    // With 0, `ChestEarning::TryClaimChest` would hand out a chest whenever a slot is free,
    // without any match.
    check.Require(database.MatchesPerChest > 0, "a chest has to take at least one match");

    const std::string& firstChestId = GetConfig().chestQueueSettings.firstChestId;
    CheckQueue(check, database.DefaultChestQueue.id, database.DefaultChestQueue.ChestQueue, firstChestId);
    for (const ChestQueue::ChestQueueData& queue : database.ChestQueueData)
        CheckQueue(check, queue.id, queue.ChestQueue, firstChestId);

    std::vector<std::string> freeChests;
    // The free chests are brought into the form of a queue so that they go through the same
    // checks.
    for (const auto& [chest, weight] : database.freeChestWeights)
        freeChests.push_back(chest->Id);
    CheckQueue(check, "freeChestWeights", freeChests, firstChestId);
}

void CheckQueueConfig(const TableCheck& check, const ChestQueueConfigData& config) {
    const ChestQueueSettings& settings = config.chestQueueSettings;
    // The first chest is the one this configuration names, which may differ from the default that
    // `CheckQueues` compares with.
    CheckFirstChest(check, settings.firstChestId);
    for (const ChestQueueEntity& queue : config.tourChestQueueSettings.chestQueue)
        CheckQueue(check, queue.queueId, queue.chestQueue, settings.firstChestId);

    // An hour of an unlock never costs nothing, nor more gems than anybody holds.
    constexpr int MaxPricePerHour = 10'000;
    // Prices of 1 and 10,000 pass, 0 and 10,001 do not.
    const auto isPrice = [](int price) { return price > 0 && price <= MaxPricePerHour; };
    check.Require(isPrice(settings.finishNowPrice.defaultPricePerHour), "an hour has to cost 1 to {} gems",
                  MaxPricePerHour);
    for (const FinishNowPrice::ChestEntity& entity : settings.finishNowPrice.pricePerHours) {
        check.Require(isPrice(entity.price), "an hour of '{}' has to cost 1 to {} gems", entity.id, MaxPricePerHour);
        check.Require(Assets::Get<ChestDatabase>().TryGetChestData(entity.id), "the chest '{}' does not exist",
                      entity.id);
    }
    constexpr int MinutesInADay = 24 * 60;
    // The limit works out at 1,440 minutes, and exactly that many is still allowed.
    check.Require(settings.rewardedMinusMinutes > 0 && settings.rewardedMinusMinutes <= MinutesInADay,
                  "an ad has to take 1 to {} minutes off an unlock", MinutesInADay);
}

} // namespace

void AddChestConfigRules() {
    VornGames::Framework::Configs::ConfigRules<ChestQueueConfigData>::Add(CheckQueueConfig);
}

void CheckChestTables(std::vector<std::string>& problems) {
    CheckChests({problems, "data/chests/chests.json"});
    CheckQueues({problems, "data/chests/chest_queues.json"});
}

} // namespace Rewards
