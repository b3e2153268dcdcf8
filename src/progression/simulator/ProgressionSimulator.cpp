/*
 * Answers which stat or gear fits a trophy count. The first such question runs `Simulate`, which
 * feeds wins and road rewards to a model player and records snapshots; later questions only read
 * them. A stat comes from a configured band if possible, then from a snapshot, and last from the
 * player's own stat. Both snapshot lookups are binary searches, so the list must stay in rising
 * order of trophies.
 */
#include "progression/simulator/ProgressionSimulator.h"

#include "app/economy/CurrencyDatabase.h"
#include "combat/gear/GearUtility.h"
#include "combat/stats/EconomyData.h"
#include "combat/stats/StatSettingsData.h"
#include "progression/road/RewardPathManager.h"
#include "progression/simulator/RewardProcessorSimulator.h"
#include "world/tours/TourData.h"

namespace Combat {

SimulatedStat ProgressionSimulator::GetStatValue(const StatData* stat, std::optional<int> trophyCount, Random& random) {
    // `Simulate` records a snapshot before its first win, so the list is filled even if the run
    // stops early, and it is not started again.
    if (_statSnapshots.empty())
        Simulate();
    if (trophyCount && IsEnabled()) {
        if (const auto value = DrawOverride(*stat, *trophyCount, random))
            return {*value, StatMode::Override};
        if (const auto value = DrawFromSnapshots(*stat, *trophyCount, random))
            return {*value, StatMode::Normal};
    }
    return {DrawRelative(stat, random), StatMode::Relative};
}

OrderedMap<const GearData*, int> ProgressionSimulator::GetTypicalGear(int trophyCount) {
    if (_statSnapshots.empty())
        Simulate();
    // Takes the last snapshot at or below the count: with snapshots at 0, 30 and 60, a count of 45
    // gives the one at 30. The first is at 0, so the count must not be negative.
    return std::prev(std::ranges::upper_bound(_statSnapshots, trophyCount, {}, &StatSnapshot::trophyCount))->gear;
}

bool ProgressionSimulator::IsEnabled() const {
    return _gameConfigs->GetSettings().isProgressionEnabled;
}

std::optional<float> ProgressionSimulator::DrawOverride(const StatData& stat, int trophyCount, Random& random) const {
    // Only the first band that holds the count is asked, even if it has nothing for this stat.
    for (const TrophyStatRange& band : _gameConfigs->GetSettings().simulationConfig.trophyStatRanges) {
        // Both ends belong to the band: 100 to 200 holds 100 and 200.
        if (trophyCount < band.trophyRange.min || trophyCount > band.trophyRange.max)
            continue;
        const auto range = std::ranges::find(band.statRanges, stat.Id, &StatRange::id);
        return range == band.statRanges.end() ? std::nullopt : std::optional{random.Range(range->statRange)};
    }
    return std::nullopt;
}

std::optional<float> ProgressionSimulator::DrawFromSnapshots(const StatData& stat, int trophyCount,
                                                             Random& random) const {
    constexpr FloatRange Noise{0.95f, 1.05f};
    // Takes the first snapshot at or above the count, unlike `GetTypicalGear`: of 0, 30 and 60, a
    // count of 45 gives 60. Beyond the last there is no value, and the caller falls back to the
    // relative stat.
    const auto snapshot = std::ranges::lower_bound(_statSnapshots, trophyCount, {}, &StatSnapshot::trophyCount);
    if (snapshot == _statSnapshots.end())
        return std::nullopt;
    // The noise is 5% either way, so a stat of 200 gives 190 to 210.
    return static_cast<float>(snapshot->stats.At(stat.Id)) * random.Range(Noise);
}

float ProgressionSimulator::DrawRelative(const StatData* stat, Random& random) const {
    const float scaled = _gearUtility->GetTotalStat(stat) * random.Range(_statSettings->GetStatRange(stat));
    // The minimum applies after scaling: a total of 80 times 0.5 is 40, which a minimum of 50
    // lifts to 50.
    return std::max(scaled, _statSettings->GetMinValue(stat));
}

void ProgressionSimulator::Simulate() {
    const auto processor =
        _instantiator->Make<RewardProcessorSimulator>(ModelPlayer{*_statDatabase, _currencyDatabase->Gold()->Uid});
    ModelPlayer& player = processor->GetPlayer();
    for (const auto& [gear, copies] : _gearDatabase->NewSaveGears)
        player.AddGear(gear, copies);
    // Nothing is equipped yet, so this snapshot holds base stats and no gear.
    TakeSnapshot(player);

    // On purpose, every win pays what the first tour pays, however far the model player has come.
    const RewardDataPtr win = _tourDatabase->Tours.at(0)->GetWinRewardData();
    const auto& road = _rewardPathManager->GetCurrentPath().Rewards;
    // The last entry's threshold ends the run, so the road needs at least one entry and its
    // highest threshold at the end.
    while (GetTrophies(player) < road.back().TrophyThreshold) {
        const int before = GetTrophies(player);
        processor->Grant(win);
        const int after = GetTrophies(player);
        // Without this exit, a win that adds no trophies would keep the loop running for ever.
        if (after <= before)
            return Log::Error("The progression cannot be simulated: a win in the first tour brings no trophies");

        for (const Progression::RewardPathEntry& entry : road) {
            // Grants the entries that this win has crossed: going from 20 to 50 pays those at 30
            // and 50, but not the one at 20.
            if (before < entry.TrophyThreshold && entry.TrophyThreshold <= after)
                processor->Grant(entry.Reward);
        }
        if (player.Upgrade()) {
            // Must come before the snapshot, which reads only equipped gear.
            player.EquipBest();
            TakeSnapshot(player);
        }
    }
}

void ProgressionSimulator::TakeSnapshot(const ModelPlayer& player) {
    StatSnapshot& snapshot = _statSnapshots.emplace_back(StatSnapshot{GetTrophies(player)});
    snapshot.gear = player.GetEquippedGear();
    for (const StatData* stat : _statDatabase->PlayerStats)
        snapshot.stats.Set(stat->Id, _economyData->GetBase(*stat) + player.GetEquippedStat(stat));
}

int ProgressionSimulator::GetTrophies(const ModelPlayer& player) const {
    return static_cast<int>(player.GetCurrency(_currencyDatabase->Trophy()->Uid));
}

} // namespace Combat
