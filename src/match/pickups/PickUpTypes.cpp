/*
 * Registers the spawner, the two pick-ups and the gate as components. `BallPickUp` itself is
 * abstract, so only its concrete classes are listed.
 */
#include "match/pickups/PickUpTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/pickups/BallPickUpAbilityCharge.h"
#include "match/pickups/BallPickUpHealth.h"
#include "match/pickups/BallPickUpSpawner.h"
#include "match/pickups/StatModifierGate.h"

namespace Game {

void RegisterPickUpTypes(TypeRegistry& types) {
    types.AddComponents<BallPickUpSpawner, BallPickUpHealth, BallPickUpAbilityCharge, StatModifierGate>();
}

} // namespace Game
