/*
 * Declares the implementation of the analytics interface for player state, which gathers its
 * answers from several injected saves and services so that the analytics code need not know them.
 */
#pragma once

#include "app/analytics/IAnalyticsPlayerState.h"

// clang-format off
namespace App { class IRoadUnlocks; }
namespace Combat { class GearSave; class GearUtility; struct StatDatabase; }
namespace CustomizationSystem { class CustomizationService; }
namespace Main { class LeagueSave; }
// clang-format on

namespace Progression {

/// Reads the player's gear, league and looks for analytics.
class AnalyticsPlayerState : public Object, public App::IAnalyticsPlayerState {
public:
    Json DescribeEquippedGear() const override;
    // Unlike the equipped list, this also carries the number of copies and whether the piece is
    // equipped.
    Json DescribeOwnedGear() const override;
    Json DescribeStats() const override;
    std::string GetLeagueIndex() const override;
    std::string GetCostumeName() const override;
    int GetLastTourIndexUnlocked() const override;
    // Depends on `rewards` alone, not on what the player owns.
    std::vector<App::AnalyticService::GearRewardData> GetGearIn(const RewardInfos& rewards) const override;

private:
    Inject<Combat::GearSave> _gearSave{this};
    Inject<Combat::GearUtility> _gearUtility{this};
    // Its PlayerStats list decides which stats are reported, and in what order.
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<Main::LeagueSave> _leagueSave{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
};

} // namespace Progression
