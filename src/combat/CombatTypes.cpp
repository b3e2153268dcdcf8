#include "combat/CombatTypes.h"

#include "combat/abilities/AbilitySettingsData.h"
#include "combat/abilities/kinds/BlinkAbility.h"
#include "combat/abilities/kinds/GhostFormAbility.h"
#include "combat/abilities/kinds/GiantAbility.h"
#include "combat/abilities/kinds/PortalAbility.h"
#include "combat/abilities/kinds/PowerShotAbility.h"
#include "combat/abilities/kinds/SmashVortexAbility.h"
#include "combat/abilities/kinds/ZigZagAbility.h"
#include "combat/abilities/views/AbilityMeterController.h"
#include "combat/abilities/views/AbilityNotificationController.h"
#include "combat/abilities/views/AbilitySelectorItemController.h"
#include "combat/abilities/views/AbilityUnlockedScreen.h"
#include "combat/abilities/views/AgentAbilityViewController.h"
#include "combat/difficulty/DifficultyLevelSettingsData.h"
#include "combat/gear/GearData.h"
#include "combat/gear/screens/GearInfoScreen.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "combat/gear/screens/GearUnlockedScreen.h"
#include "combat/passives/AgentPassiveController.h"
#include "combat/passives/Conditions.h"
#include "combat/passives/Effects.h"
#include "combat/passives/PassiveSettingsData.h"
#include "combat/passives/Triggers.h"
#include "combat/stats/StatSettingsData.h"
#include "engine/assets/TypeRegistry.h"
#include "match/serve/ServeData.h"

namespace Combat {
namespace {

void RegisterStats(TypeRegistry& types) {
    types.AddTable<StatData>("data/combat/stats.json");
    types.AddSingle<StatDatabase>("data/combat/stat_database.json");
    types.AddSingle<StatSettingsData>("data/combat/stat_settings.json");

    types.AddSingle<DifficultyLevelSettingsData>("data/combat/difficulty_levels.json");
    types.AddKind<IConditionalOperator, GreaterThan>("GreaterThan");
    types.AddKind<IConditionalOperator, LesserThan>("LesserThan");
    types.AddKind<IConditionalOperator, Between>("Between");
}

void RegisterGear(TypeRegistry& types) {
    types.AddTable<GearTierData>("data/combat/gear_tiers.json");
    types.AddTable<GearData>("data/combat/gear.json");
    types.AddSingle<GearDatabase>("data/combat/gear_database.json");
    types.AddComponents<GearEntryController, GearMenuSection, ActiveGearStats, GearMenuScreen, GearInfoScreen,
                        GearUnlockedScreen>();
}

void RegisterAbilities(TypeRegistry& types) {
    types.AddTable<AbilityData>("data/combat/abilities.json");
    types.AddSingle<AbilityDatabase>("data/combat/ability_database.json");
    types.AddTable<AbilitySettingsData>("data/combat/ability_settings.json");

    types.AddComponents<AgentAbilityController, PowerShotAbility, BlinkAbility, ZigZagAbility, PortalAbility,
                        GhostFormAbility, GiantAbility, SmashVortexAbility>();
    types.AddComponents<AgentAbilityViewController, AbilityMeterController, AbilityNotificationController,
                        AbilitySelectorItemController, AbilityUnlockedScreen>();
}

void RegisterPassives(TypeRegistry& types) {
    types.AddTable<PassiveData>("data/combat/passives.json");
    types.AddSingle<PassiveDatabase>("data/combat/passive_database.json");
    types.AddTable<PassiveSettingsData>("data/combat/passive_settings.json");
    types.AddComponents<AgentPassiveController>();
    types.AddKind<TriggerData, BallDeflectedTriggerData>("BallDeflected");
    types.AddKind<TriggerData, DamageTriggerData>("Damage");
    types.AddKind<TriggerData, HpChangeTriggerData>("HpChange");
    types.AddKind<ConditionData, ComboConditionData>("Combo");
    types.AddKind<ConditionData, HpConditionData>("Hp");
    types.AddKind<EffectData, AbilityChargeEffectData>("AbilityCharge");
    types.AddKind<EffectData, HealEffectData>("Heal");
    types.AddKind<EffectData, StatEffectData>("Stat");
}

} // namespace

void RegisterCombatTypes(TypeRegistry& types) {
    RegisterStats(types);
    RegisterGear(types);
    RegisterAbilities(types);
    RegisterPassives(types);
}

} // namespace Combat
