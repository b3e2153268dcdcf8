#pragma once

#include "app/Prelude.h"
#include "combat/stats/StatData.h"

// clang-format off
namespace App { struct CurrencyDatabase; class GameConfigs; }
namespace Main { struct TourDatabase; }
namespace Progression { class RewardPathManager; }
// clang-format on

namespace Combat {

struct GearData;
struct GearDatabase;
class EconomyData;
class GearUtility;
class ModelPlayer;
class StatSettingsData;

/// Where an opponent's stat came from.
enum class StatMode {
    /// The simulation.
    Normal,
    /// A band of the remote settings.
    Override,
    /// The player's own stat, scaled.
    Relative,
};

struct SimulatedStat {
    float value = 0;
    StatMode mode = StatMode::Normal;
};

/// The model player's stats, by id, just after an upgrade.
struct StatSnapshot {
    int trophyCount = 0;
    OrderedMap<std::string, int> stats;
    /// What they come from, with each item's level.
    OrderedMap<const GearData*, int> gear;

    DESCRIBE(StatSnapshot, (), trophyCount, stats)
};

/// Sizes opponents to a trophy count. To know what a typical player has by then, it plays a model player through the
/// whole trophy road, once a run, at the first question.
class ProgressionSimulator : public Object {
public:
    /// Drawn from the rules' generator, unless a caller that must not move it brings its own.
    SimulatedStat GetStatValue(const StatData* stat, std::optional<int> trophyCount, Random& random = Random::Shared());

    /// What the model player wears by then, with each item's level.
    OrderedMap<const GearData*, int> GetTypicalGear(int trophyCount);
    /// Empty before the first question.
    const std::vector<StatSnapshot>& GetStatSnapshots() const { return _statSnapshots; }
    bool IsEnabled() const;

private:
    std::optional<float> DrawOverride(const StatData& stat, int trophyCount, Random& random) const;
    std::optional<float> DrawFromSnapshots(const StatData& stat, int trophyCount, Random& random) const;
    float DrawRelative(const StatData* stat, Random& random) const;

    void Simulate();
    void TakeSnapshot(const ModelPlayer& player);
    int GetTrophies(const ModelPlayer& player) const;

    Inject<const Main::TourDatabase> _tourDatabase{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<const GearDatabase> _gearDatabase{this};
    Inject<const StatDatabase> _statDatabase{this};
    Inject<EconomyData> _economyData{this};
    Inject<GearUtility> _gearUtility{this};
    Inject<const StatSettingsData> _statSettings{this};
    Inject<GameConfigs> _gameConfigs{this};
    Inject<Progression::RewardPathManager> _rewardPathManager{this};
    Inject<Instantiator> _instantiator{this};

    std::vector<StatSnapshot> _statSnapshots;
};

} // namespace Combat
