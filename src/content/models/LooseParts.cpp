/*
 * Switches a set of bodies and colliders between simulated and held: loose means enabled colliders
 * and bodies that are not kinematic, and held means the reverse.
 */
#include "content/models/LooseParts.h"

namespace Game {

LooseParts::LooseParts(std::span<const Ref<RigidBody>> rigidbodies, std::span<const Ref<Collider>> colliders)
    : _rigidbodies(rigidbodies.begin(), rigidbodies.end()) {
    // The layers are recorded here, so build this before anything moves the colliders' nodes to
    // another layer.
    for (const Ref<Collider>& collider : colliders)
        _colliders.emplace_back(collider, collider->GetNode().layer);
}

void LooseParts::SetLoose(bool isLoose, Layer looseLayer) {
    _isLoose = isLoose;
    for (const auto& [collider, ownLayer] : _colliders) {
        collider->GetNode().layer = isLoose ? looseLayer : ownLayer;
        collider->SetEnabled(isLoose);
    }
    for (const Ref<RigidBody>& body : _rigidbodies)
        body->SetKinematic(!isLoose);
}

void LooseParts::AddExplosionForce(Vec3 position, float force, float radius) const {
    for (const Ref<RigidBody>& body : _rigidbodies)
        body->AddExplosionForce(force, position, radius);
}

void LooseParts::ChangeMass(float factor) const {
    // Factors accumulate on the body: 2 and then 3 turn a mass of 1 into 6, and a factor of 0.5
    // undoes a 2.
    for (const Ref<RigidBody>& body : _rigidbodies)
        body->mass *= factor;
}

} // namespace Game
