/*
 * Checks the combat tables and the game configuration for values that would break play, and words
 * each finding for whoever edits the data. CheckCombatTables runs over the gear and ability tables
 * and gathers its findings in the caller's list, with a file path attached to each check. The
 * configuration takes another path: AddCombatConfigRules registers CheckGameConfig, which covers
 * the starting stats and the opponents' bands. A failed requirement does not end a check, so one
 * pass can report several problems.
 */
#include "combat/CombatChecks.h"

#include "app/configs/GameConfigs.h"
#include "combat/abilities/AbilitySettingsData.h"
#include "combat/gear/GearData.h"
#include "combat/stats/StatData.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigRules.h"

namespace Combat {
namespace {

void CheckTiers(const TableCheck& check) {
    for (const GearTierData* tier : Assets::GetAll<GearTierData>()) {
        // Otherwise an item that was never found could be upgraded into being owned.
        check.Require(!tier->UpdgradeCosts.empty() && tier->UpdgradeCosts.front().CopiesCost > 0,
                      "the first upgrade cost of '{}' has to need a copy", tier->Id);
    }
}

void CheckGear(const TableCheck& check) {
    check.RequireUniqueIds(Assets::GetAll<GearData>(), &GearData::Id);
    for (const GearData* gear : Assets::GetAll<GearData>()) {
        check.Require(Assets::Get<GearDatabase>().FindGear(gear->Id), "'{}' is not in the gear database", gear->Id);
        // Without a tier there is no maximum level to read, so the remaining checks of this item
        // are skipped.
        if (!check.Require(gear->Tier, "'{}' has no tier", gear->Id))
            continue;
        const int maxLevel = gear->Tier->GetMaxLevel();
        for (const ScalingStat& stat : gear->Stats) {
            // Levels count from 0, so a maximum level of 10 needs at least 11 values. The size is
            // taken as signed to compare cleanly with the int.
            check.Require(stat.Stat && std::ssize(stat.levelValues) > maxLevel,
                          "each stat of '{}' needs a value for every level from 0 to {}", gear->Id, maxLevel);
        }
    }
}

void CheckWeapons(const TableCheck& check) {
    const auto& database = Assets::Get<GearDatabase>();
    // Each entry pairs an item with its number of copies; a weapon listed with 0 copies does not
    // count as given.
    const auto isWeaponGiven = [](const auto& given) {
        return given.first->Type == GearType::Weapon && given.second > 0;
    };
    check.Require(std::ranges::any_of(database.NewSaveGears, isWeaponGiven), "a new save has no weapon");

    // "First" means the order of AllGearDatas, so reordering that list can make this check fail.
    const auto first = std::ranges::find(database.AllGearDatas, GearType::Weapon, &GearData::Type);
    // The test against the end comes first, so a database without weapons is reported instead of
    // dereferenced.
    check.Require(first != database.AllGearDatas.end() && !(*first)->Ability,
                  "the first weapon must have no ability, since opponents carry it until the player has one");
}

// Takes the bare list because it covers two tables, and each needs a check with its own path.
void CheckAbilitiesCharge(std::vector<std::string>& problems) {
    for (const AbilitySettingsData* settings : Assets::GetAll<AbilitySettingsData>()) {
        // Only the upper end has to be positive: a range from 0 to 0.2 passes, one from 0 to 0
        // does not.
        TableCheck{problems, "data/combat/ability_settings.json"}.Require(
            settings->ChargeAmount.max > 0, "abilities never charge in '{}'", settings->GetAssetName());
    }
    for (const AbilityData* ability : Assets::GetAll<AbilityData>()) {
        TableCheck{problems, "data/combat/abilities.json"}.Require(ability->ChargeMultiplier > 0, "'{}' never charges",
                                                                   ability->Id);
    }
}

// Far above anything that gear reaches, and far below what a float adds up wrongly.
constexpr int MaxStat = 1'000'000;

// Health and attack start at 1 or more, while bonus attack and serve may be 0. Both limits are
// inclusive.
void CheckStartStats(const TableCheck& check, const App::GameSettings& settings) {
    const auto isIn = [](int value, int min) { return value >= min && value <= MaxStat; };
    check.Require(isIn(settings.startHp, 1) && isIn(settings.startAtk, 1),
                  "the player has to start with 1 to {} health and attack", MaxStat);
    check.Require(isIn(settings.startBonusAtk, 0) && isIn(settings.startServe, 0),
                  "the player has to start with 0 to {} bonus attack and serve", MaxStat);
}

void CheckOpponentStats(const TableCheck& check, const App::SimulationConfig& simulation) {
    for (const App::TrophyStatRange& band : simulation.trophyStatRanges) {
        // A band may hold a single trophy count, as in 100 to 100, but may not run backwards.
        check.Require(band.trophyRange.min >= 0 && band.trophyRange.min <= band.trophyRange.max,
                      "a band of trophies has to run from 0 or more upwards");
        for (const App::StatRange& range : band.statRanges) {
            const bool exists = std::ranges::any_of(Assets::GetAll<StatData>(),
                                                    [&](const StatData* stat) { return stat->Id == range.id; });
            check.Require(exists, "there is no stat '{}'", range.id);
            const FloatRange values = range.statRange;
            // The lower end has to be above 0, so 0 to 50 is reported, whereas the upper end may
            // equal MaxStat.
            check.Require(values.min > 0 && values.min <= values.max && values.max <= MaxStat,
                          "the opponents' '{}' has to lie between 0 and {}", range.id, MaxStat);
        }
    }
}

void CheckGameConfig(const TableCheck& check, const App::GameConfigData& config) {
    CheckStartStats(check, config.gameSettings);
    CheckOpponentStats(check, config.gameSettings.simulationConfig);
}

} // namespace

void AddCombatConfigRules() {
    VornGames::Framework::Configs::ConfigRules<App::GameConfigData>::Add(CheckGameConfig);
}

void CheckCombatTables(std::vector<std::string>& problems) {
    CheckTiers({problems, "data/combat/gear_tiers.json"});
    CheckGear({problems, "data/combat/gear.json"});
    CheckWeapons({problems, "data/combat/gear_database.json"});
    CheckAbilitiesCharge(problems);
}

} // namespace Combat
