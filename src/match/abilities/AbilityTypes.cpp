/*
 * Enters the ability components in the type registry, the acting ones first and then their views.
 * `AbilityController` itself is not among them: its `OnExecute` is pure virtual, so only the kinds
 * derived from it can be made.
 */
#include "match/abilities/AbilityTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/abilities/kinds/BlinkAbility.h"
#include "match/abilities/kinds/GhostFormAbility.h"
#include "match/abilities/kinds/GiantAbility.h"
#include "match/abilities/kinds/PortalAbility.h"
#include "match/abilities/kinds/PowerShotAbility.h"
#include "match/abilities/kinds/SmashVortexAbility.h"
#include "match/abilities/kinds/ZigZagAbility.h"
#include "match/abilities/views/AbilityMeterController.h"
#include "match/abilities/views/AbilityNotificationController.h"
#include "match/abilities/views/AgentAbilityViewController.h"

namespace Game {

void RegisterAbilityTypes(TypeRegistry& types) {
    using namespace Combat;
    // The agent's controller goes in together with the seven kinds that it can instantiate from a
    // template.
    types.AddComponents<AgentAbilityController, PowerShotAbility, BlinkAbility, ZigZagAbility, PortalAbility,
                        GhostFormAbility, GiantAbility, SmashVortexAbility>();
    types.AddComponents<AgentAbilityViewController, AbilityMeterController, AbilityNotificationController>();
}

} // namespace Game
