/*
 * Builds the descriptions of gear, stats, league and costume that analytics reports. The methods
 * read the injected saves and services at the moment of the call and cache nothing, so calls
 * before and after a change give different answers.
 */
#include "progression/analytics/AnalyticsPlayerState.h"

#include "app/features/IRoadUnlocks.h"
#include "combat/gear/GearUtility.h"
#include "progression/leagues/LeagueSave.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/kinds/ItemRewards.h"

namespace Progression {

Json AnalyticsPlayerState::DescribeEquippedGear() const {
    Json list = Json::array();
    for (const auto& [slot, id] : _gearSave->GetEquippedGear()) {
        // A slot with nothing in it has an empty id and is left out, so the list can be shorter
        // than the number of slots.
        if (!id.empty())
            list.push_back({{"id", id}, {"level", _gearSave->GetGearEntrySave(id).Level}});
    }
    return list;
}

Json AnalyticsPlayerState::DescribeOwnedGear() const {
    Json list = Json::array();
    for (const auto& [id, entry] : _gearSave->GetGearEntries()) {
        // Written as the number 1 or 0, not as a JSON boolean.
        const int selected = _gearSave->IsGearEquipped(id) ? 1 : 0;
        list.push_back({{"id", id}, {"level", entry.Level}, {"amount", entry.Copies}, {"selected", selected}});
    }
    return list;
}

Json AnalyticsPlayerState::DescribeStats() const {
    Json list = Json::array();
    for (const Combat::StatData* stat : _statDatabase->PlayerStats)
        list.push_back({{"id", stat->Id}, {"value", ToJson(_gearUtility->GetTotalStat(stat))}});
    return list;
}

std::string AnalyticsPlayerState::GetLeagueIndex() const {
    const auto [league, rank] = _leagueSave->GetRankIndex();
    // League 2 and rank 1 give "2_1"; the rank counts within its league.
    return fmt::format("{}_{}", league, rank);
}

std::string AnalyticsPlayerState::GetCostumeName() const {
    return _customizationService->GetActiveCostume()->GetAssetName();
}

int AnalyticsPlayerState::GetLastTourIndexUnlocked() const {
    return _roadUnlocks->GetLastTourIndexUnlocked();
}

std::vector<App::AnalyticService::GearRewardData> AnalyticsPlayerState::GetGearIn(const RewardInfos& rewards) const {
    std::vector<App::AnalyticService::GearRewardData> gear;
    for (const RewardInfoPtr& reward : rewards) {
        // Other kinds of reward fail the cast and are skipped. The same gear in two rewards gives
        // two entries, not a sum.
        if (const auto* info = dynamic_cast<const Rewards::GearRewardInfo*>(reward.get()))
            gear.push_back({info->Gear->Id, info->Amount});
    }
    return gear;
}

} // namespace Progression
