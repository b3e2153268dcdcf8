/*
 * Answers overlap and sweep queries by testing a sphere against every entry of the CollisionWorld
 * whose node is on a wanted layer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/colliders/CollisionWorld.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Physics {

int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Ref<Collider>> results) {
    const Shape sphere = Shape::Sphere(center, radius);
    int count = 0;
    for (const CollisionWorld::Entry& entry : System<CollisionWorld>().GetEntries()) {
        // Once results is full, further matches are dropped, in the order of the entries and not
        // by distance.
        if (count < std::ssize(results) && layers.Contains(entry.collider->GetNode().layer) &&
            sphere.Overlaps(entry.collider->GetShape()))
            results[count++] = entry.collider;
    }
    return count;
}

std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, LayerMask layers, float maxDistance) {
    const Shape sphere = Shape::Sphere(origin, radius);
    direction = Math::Normalized(direction);
    std::optional<Hit> nearest;
    for (const CollisionWorld::Entry& entry : System<CollisionWorld>().GetEntries()) {
        if (!layers.Contains(entry.collider->GetNode().layer))
            continue;
        if (const auto impact = sphere.Sweep(direction, maxDistance, entry.collider->GetShape())) {
            nearest = Hit{entry.collider, impact->travel, impact->point, impact->normal};
            // Each hit shortens the reach of the sweeps that follow, so the last one found is the
            // nearest. After a hit at 8, a collider at 12 is out of reach, while one at 3 replaces
            // it.
            maxDistance = impact->travel;
        }
    }
    return nearest;
}

} // namespace Engine::Physics
