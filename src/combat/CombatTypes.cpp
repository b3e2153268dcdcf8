/*
 * Registers the combat module's data files, component classes and configuration rules with the
 * engine. RegisterCombatTypes is the one entry point and hands the same registry to a helper for
 * stats, gear, abilities and passives in turn. A type read through Assets::GetAll, such as
 * GearData, is added as a table, and one read through Assets::Get, such as GearDatabase, as a
 * single.
 */
#include "combat/CombatTypes.h"

#include "combat/CombatChecks.h"
#include "combat/abilities/AbilitySettingsData.h"
#include "combat/abilities/views/AbilitySelectorItemController.h"
#include "combat/difficulty/DifficultyLevelSettingsData.h"
#include "combat/gear/GearData.h"
#include "combat/gear/screens/GearInfoScreen.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "combat/passives/PassiveData.h"
#include "combat/passives/PassiveSettingsData.h"
#include "combat/stats/ServeData.h"
#include "combat/stats/StatSettingsData.h"
#include "engine/assets/TypeRegistry.h"

namespace Combat {
namespace {

void RegisterStats(TypeRegistry& types) {
    types.AddTable<StatData>("data/combat/stats.json");
    types.AddSingle<StatDatabase>("data/combat/stat_database.json");
    types.AddSingle<StatSettingsData>("data/combat/stat_settings.json");
    types.AddTable<Game::ServeData>("data/combat/serves.json");
    types.AddSingle<Game::ServeDatabase>("data/combat/serve_database.json");

    types.AddSingle<DifficultyLevelSettingsData>("data/combat/difficulty_levels.json");
    // A difficulty range holds its test through a pointer to the interface, so each concrete test
    // is registered under a name. Data that uses a name depends on it staying the same.
    types.AddKind<IConditionalOperator, GreaterThan>("GreaterThan");
    types.AddKind<IConditionalOperator, LesserThan>("LesserThan");
    types.AddKind<IConditionalOperator, Between>("Between");
}

void RegisterGear(TypeRegistry& types) {
    types.AddTable<GearTierData>("data/combat/gear_tiers.json");
    types.AddTable<GearData>("data/combat/gear.json");
    types.AddSingle<GearDatabase>("data/combat/gear_database.json");
    types.AddComponents<GearEntryController, GearMenuSection, ActiveGearStats, GearMenuScreen, GearInfoScreen>();
}

void RegisterAbilities(TypeRegistry& types) {
    types.AddTable<AbilityData>("data/combat/abilities.json");
    types.AddSingle<AbilityDatabase>("data/combat/ability_database.json");
    // A table and not a single, since each kind of match can have its own charge settings.
    types.AddTable<AbilitySettingsData>("data/combat/ability_settings.json");
    types.AddComponents<AbilitySelectorItemController>();
}

void RegisterPassives(TypeRegistry& types) {
    types.AddTable<PassiveData>("data/combat/passives.json");
    types.AddSingle<PassiveDatabase>("data/combat/passive_database.json");
    types.AddTable<PassiveSettingsData>("data/combat/passive_settings.json");
}

} // namespace

void RegisterCombatTypes(TypeRegistry& types) {
    // The rules for the game's configuration go to their own list and not into the registry.
    AddCombatConfigRules();
    RegisterStats(types);
    RegisterGear(types);
    RegisterAbilities(types);
    RegisterPassives(types);
}

} // namespace Combat
