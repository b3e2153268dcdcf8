#pragma once

#include "app/analytics/AnalyticService.h"

namespace App {

/// What analytics reports of the player that features above the shell keep: their gear and stats, their league, looks
/// and tour. `Progression::AnalyticsPlayerState` answers for those features, so that `AnalyticService` sits low enough
/// for every feature to report to it.
class IAnalyticsPlayerState {
public:
    virtual ~IAnalyticsPlayerState() = default;

    /// `[{"id", "level"}]` for each slot that holds gear.
    virtual Json DescribeEquippedGear() const = 0;
    /// `[{"id", "level", "amount", "selected"}]` for each piece the player owns.
    virtual Json DescribeOwnedGear() const = 0;
    /// `[{"id", "value"}]` for each of the player's stats, gear included.
    virtual Json DescribeStats() const = 0;
    /// "league_rank", both counted from 0.
    virtual std::string GetLeagueIndex() const = 0;
    virtual std::string GetCostumeName() const = 0;
    /// The index of the last tour that the trophy road has unlocked; -1 when none is.
    virtual int GetLastTourIndexUnlocked() const = 0;
    /// The gear among some rewards, in their order.
    virtual std::vector<AnalyticService::GearRewardData> GetGearIn(const RewardInfos& rewards) const = 0;
};

} // namespace App
