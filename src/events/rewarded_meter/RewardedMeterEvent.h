#pragma once

#include "backend/calendar/ILiveOpsCalendarProvider.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Events {

/// One milestone as the calendar writes it.
struct RewardData {
    /// "Currency", "Gear" or "Chest"; or "Gold", "Gem" or "Ticket", as older configs name those currencies.
    std::string rewardType;
    /// The currency's row, the gear's or the chest's; a currency named by a kind of its own needs none.
    std::string id;
    /// Of the currency, copies of the gear, or chests.
    int amount = 0;
    /// Ads watched on the meter to reach it.
    int rewardedCount = 0;

    DESCRIBE(RewardData, (), rewardType, id, amount, rewardedCount)
};

/// A milestone that the game can give.
struct Milestone {
    Shop::Reward reward;
    int rewardedCount = 0;

    bool operator==(const Milestone&) const = default;
};

/// One running meter event: its milestones in the order that the player meets them.
struct RewardedMeterEvent {
    std::string EventId;
    /// Unix seconds.
    std::int64_t endDateSec = 0;
    /// By the ads they need, those of equal need in the calendar's order. A milestone's place here is its index in its
    /// claim key, so the order never changes within an event.
    std::vector<Milestone> Rewards;

    /// Reads the event's configuration (an object, or the text of one) with a list of milestones in "rewards".
    /// Throws `DataError` when it is not that shape. A milestone that cannot be given as written is left out with one
    /// warning: one of an unknown reward type, a gear or chest that nothing is called, no amount or no ads to watch.
    static RewardedMeterEvent Parse(const VornGames::Framework::VornHalyx::EventData& event,
                                    const Combat::GearDatabase& gear, const Rewards::ChestDatabase& chests);
};

} // namespace Events
