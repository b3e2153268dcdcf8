#pragma once

// Physics, in metres, kilograms and seconds. It comes in three parts that cost nothing while they are not used:
//
// - Colliders follow their nodes, whatever moves those. The queries below see them as they stand at that moment, and
//   triggers are raised once a frame, after tweens and before `LateUpdate`.
// - A `CharacterMover` walks a node among the solid colliders.
// - A `RigidBody` is thrown about by Bullet, for show: bricks and ragdolls bounce off the scenery and each other, and
//   never change how a match goes.

#include "engine/physics/colliders/Collider.h"

#include <limits>

namespace Engine::Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

struct Hit {
    Ref<Collider> collider;
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

// The queries find triggers as well as solid colliders, and allocate nothing.

/// Fills `results` from the front, as far as they fit, and returns how many it wrote.
int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Ref<Collider>> results);

/// The nearest hit. A collider that the sphere starts in counts only if the cast leads further into it.
std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, LayerMask layers,
                              float maxDistance = Unlimited);

inline std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, LayerMask layers, float maxDistance = Unlimited) {
    return SphereCast(origin, 0, direction, layers, maxDistance);
}

} // namespace Engine::Physics
