/*
 * Makes the physics components known to the type registry, and ties ragdoll rigs to the asset
 * folder that they are loaded from.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/bodies/Ragdoll.h"
#include "engine/physics/movement/CharacterMover.h"
#include "engine/physics/movement/PathWalker.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.AddComponents<BoxCollider, SphereCollider, CapsuleCollider, CharacterMover, PathObstacle, PathWalker,
                        RigidBody, Ragdoll>();
    types.AddFolder<RagdollRig>("animations/ragdolls/");
}

} // namespace Engine
