#include "combat/CombatChecks.h"

#include "combat/abilities/AbilitySettingsData.h"
#include "combat/gear/GearData.h"
#include "engine/assets/TableCheck.h"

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
        if (!check.Require(gear->Tier, "'{}' has no tier", gear->Id))
            continue;
        const int maxLevel = gear->Tier->GetMaxLevel();
        for (const ScalingStat& stat : gear->Stats) {
            check.Require(stat.Stat && std::ssize(stat.levelValues) > maxLevel,
                          "each stat of '{}' needs a value for every level from 0 to {}", gear->Id, maxLevel);
        }
    }
}

void CheckWeapons(const TableCheck& check) {
    const auto& database = Assets::Get<GearDatabase>();
    const auto isWeaponGiven = [](const auto& given) {
        return given.first->Type == GearType::Weapon && given.second > 0;
    };
    check.Require(std::ranges::any_of(database.NewSaveGears, isWeaponGiven), "a new save has no weapon");

    const auto first = std::ranges::find(database.AllGearDatas, GearType::Weapon, &GearData::Type);
    check.Require(first != database.AllGearDatas.end() && !(*first)->Ability,
                  "the first weapon must have no ability, since opponents carry it until the player has one");
}

void CheckAbilitiesCharge(std::vector<std::string>& problems) {
    for (const AbilitySettingsData* settings : Assets::GetAll<AbilitySettingsData>()) {
        TableCheck{problems, "data/combat/ability_settings.json"}.Require(
            settings->ChargeAmount.max > 0, "abilities never charge in '{}'", settings->GetAssetName());
    }
    for (const AbilityData* ability : Assets::GetAll<AbilityData>()) {
        TableCheck{problems, "data/combat/abilities.json"}.Require(ability->ChargeMultiplier > 0, "'{}' never charges",
                                                                   ability->Id);
    }
}

} // namespace

void CheckCombatTables(std::vector<std::string>& problems) {
    CheckTiers({problems, "data/combat/gear_tiers.json"});
    CheckGear({problems, "data/combat/gear.json"});
    CheckWeapons({problems, "data/combat/gear_database.json"});
    CheckAbilitiesCharge(problems);
}

} // namespace Combat
