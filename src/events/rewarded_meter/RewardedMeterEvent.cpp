/*
 * Builds a meter event from a live event's configuration, as a list of milestones in the order of
 * the ads they need. Each row is read, given a reward type and checked against the gear and chest
 * databases. A missing event id or a "rewards" that is not a list throws, whereas a faulty row is
 * logged and left out, so that the rest can still be given.
 */
#include "events/rewarded_meter/RewardedMeterEvent.h"

#include "app/configs/RewardCurrency.h"
#include "combat/gear/GearData.h"
#include "content/liveops/LiveEventConfig.h"
#include "rewards/chests/ChestData.h"

namespace Events {
namespace {

/// The rows of "rewards".
std::vector<Json> ReadRewards(const Json& config) {
    const Json parsed = Content::LiveOps::LiveEventConfig::ReadContent(config);
    // No content means no milestones, not an error; a missing "rewards" is treated the same.
    if (parsed.is_null())
        return {};
    if (parsed.contains("rewards") && !parsed["rewards"].is_array())
        throw DataError{"the meter's \"rewards\" is not a list"};
    return parsed.value("rewards", std::vector<Json>{});
}

/// A currency is "Currency" with its row as the id, or named by a kind of its own as older configs do ("Gold").
std::optional<Shop::RewardType> ParseRewardType(const RewardData& row) {
    using Shop::RewardType;
    // Currencies are tried first, as a row may name one directly in its type, which the loop below
    // would not recognise.
    if (FindRewardCurrency(row.rewardType, row.id))
        return RewardType::Currency;
    for (const RewardType type : {RewardType::Gear, RewardType::Chest}) {
        if (row.rewardType == EnumName(type))
            return type;
    }
    return std::nullopt;
}

/// Why the row cannot be given; empty when it can.
std::string FindFault(const RewardData& row, std::optional<Shop::RewardType> type, const Combat::GearDatabase& gear,
                      const Rewards::ChestDatabase& chests) {
    // This check has to come first, since the ones below dereference the type.
    if (!type)
        return fmt::format("its reward type '{}' is unknown", row.rewardType);
    if (*type == Shop::RewardType::Gear && !gear.FindGear(row.id))
        return fmt::format("no gear is called '{}'", row.id);
    if (*type == Shop::RewardType::Chest && !chests.TryGetChestData(row.id))
        return fmt::format("no chest is called '{}'", row.id);
    if (row.amount <= 0)
        return "its amount is nothing or less";
    if (row.rewardedCount <= 0)
        return "it needs no ads";
    return "";
}

} // namespace

RewardedMeterEvent RewardedMeterEvent::Parse(const VornGames::Framework::VornHalyx::EventData& event,
                                             const Combat::GearDatabase& gear, const Rewards::ChestDatabase& chests) {
    if (event.id.empty())
        throw DataError{"a meter event has no id"};
    RewardedMeterEvent parsed{.EventId = event.id, .endDateSec = event.endDateSec};
    const std::vector<Json> rows = ReadRewards(event.config);
    for (std::size_t place = 0; place < rows.size(); ++place) {
        RewardData row;
        std::string fault;
        // A row that does not read stays as it was made, and its fault is kept: FindFault runs
        // only when there is none yet.
        try {
            row = FromJson<RewardData>(rows[place]);
        } catch (const DataError& error) {
            fault = error.what();
        }
        const std::optional<Shop::RewardType> type = ParseRewardType(row);
        if (fault.empty())
            fault = FindFault(row, type, gear, chests);
        if (!fault.empty()) {
            Log::Warning("[RewardedMeter] The milestone {} of {} is left out: {}", place, event.id, fault);
            // Past this point the type is known to hold a value, which the code below relies on.
            continue;
        }
        // A currency is stored under its Uid rather than the row's id, so both ways of writing it
        // give the same reward.
        const CurrencyData* currency = FindRewardCurrency(row.rewardType, row.id);
        parsed.Rewards.push_back(
            {.reward = {.rewardType = *type, .id = currency ? currency->Uid : row.id, .amount = row.amount},
             .rewardedCount = row.rewardedCount});
    }
    // Stable, so milestones that need the same count keep their order in the configuration: 5, 3,
    // 5 becomes 3, then the first 5, then the second.
    std::ranges::stable_sort(parsed.Rewards, {}, &Milestone::rewardedCount);
    return parsed;
}

} // namespace Events
