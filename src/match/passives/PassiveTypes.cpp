/*
 * Registers the passive controller and, under a name for each, the kinds of trigger, condition and
 * effect.
 */
#include "match/passives/PassiveTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/passives/AgentPassiveController.h"
#include "match/passives/Conditions.h"
#include "match/passives/Effects.h"
#include "match/passives/Triggers.h"

namespace Game {

void RegisterPassiveTypes(TypeRegistry& types) {
    using namespace Combat;
    types.AddComponents<AgentPassiveController>();
    // Each kind is entered under its base type with a name of its own, a plain string that does
    // not follow along when the struct is renamed.
    types.AddKind<TriggerData, BallDeflectedTriggerData>("BallDeflected");
    types.AddKind<TriggerData, DamageTriggerData>("Damage");
    types.AddKind<TriggerData, HpChangeTriggerData>("HpChange");
    types.AddKind<ConditionData, ComboConditionData>("Combo");
    types.AddKind<ConditionData, HpConditionData>("Hp");
    types.AddKind<EffectData, AbilityChargeEffectData>("AbilityCharge");
    types.AddKind<EffectData, HealEffectData>("Heal");
    types.AddKind<EffectData, StatEffectData>("Stat");
}

} // namespace Game
