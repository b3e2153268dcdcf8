/*
 * Gathers complaints about road data. CheckRoadTables goes through the loaded roads and runs the
 * feature, mode and tour checks on each, which all rest on FindThreshold, and the failures end up
 * in the caller's list. AddRoadConfigRules registers a separate check, for the road id in the
 * configuration.
 */
#include "progression/road/RoadChecks.h"

#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigRules.h"
#include "progression/road/RewardPathData.h"
#include "progression/road/RewardPathManager.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Progression {
namespace {

/// The trophies at which the road unlocks `thing`, if it ever does.
template <class Reward, class Thing>
std::optional<int> FindThreshold(const RewardPathData& road, const Thing* Reward::* field, const Thing* thing) {
    // The first match wins. Things are compared by address, so `thing` has to be the loaded asset
    // itself, not an equal copy.
    for (const RewardPathEntry& entry : road.Rewards) {
        if (const auto* reward = dynamic_cast<const Reward*>(entry.Reward.get()); reward && reward->*field == thing)
            return entry.TrophyThreshold;
    }
    return std::nullopt;
}

void CheckFeaturesAndModes(const TableCheck& check, const RewardPathData& road) {
    for (const App::FeatureData* feature : Assets::GetAll<App::FeatureData>()) {
        check.Require(FindThreshold(road, &Rewards::FeatureRewardData::Feature, feature).has_value(),
                      "the feature '{}' is not on the road", feature->Uid);
    }
    for (const Game::ModeData* mode : Assets::Get<Game::ModeDatabase>().Modes) {
        check.Require(FindThreshold(road, &Rewards::ModeRewardData::Mode, mode).has_value(),
                      "the mode '{}' is not on the road", mode->Id);
    }
}

// Thresholds must rise strictly in database order: 0, 300, 300 fails at the third tour. Since a
// tour off the road counts as 0, a later tour cannot be left out.
void CheckTours(const TableCheck& check, const RewardPathData& road) {
    std::optional<int> previous;
    for (const Main::TourData* tour : Assets::Get<Main::TourDatabase>().Tours) {
        // A tour that is not on the road is open from the start.
        const int threshold = FindThreshold(road, &Rewards::TourRewardData::Tour, tour).value_or(0);
        if (previous)
            check.Require(threshold > *previous, "the tour '{}' has to unlock after the one before it", tour->Uid);
        else
            check.Require(threshold == 0, "the first tour has to unlock at 0 trophies");
        // Set after a failure too, so a tour is measured against its direct neighbour: in 0, 500,
        // 300, 400 just the 300 is reported.
        previous = threshold;
    }
}

void CheckRoadConfig(const TableCheck& check, const RewardPathConfigData& config) {
    const std::string& id = config.rewardPathId;
    // An empty id passes without a lookup.
    check.Require(id.empty() || Assets::Get<RewardPathDatabase>().GetRewardPathById(id), "there is no road '{}'", id);
}

} // namespace

void AddRoadConfigRules() {
    VornGames::Framework::Configs::ConfigRules<RewardPathConfigData>::Add(CheckRoadConfig);
}

void CheckRoadTables(std::vector<std::string>& problems) {
    for (const RewardPathData* road : Assets::GetAll<RewardPathData>()) {
        const TableCheck check{problems, fmt::format("data/progress/roads/{}.json", road->GetAssetName())};
        CheckFeaturesAndModes(check, *road);
        CheckTours(check, *road);
    }
}

} // namespace Progression
