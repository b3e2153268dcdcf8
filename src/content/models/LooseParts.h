#pragma once

#include "engine/Prelude.h"
#include "engine/physics/bodies/RigidBody.h"
#include "engine/physics/colliders/Collider.h"

namespace Game {

/// The bodies and colliders of a character or a weapon, which are handed to the physics together and taken back.
class LooseParts {
public:
    LooseParts() = default;
    LooseParts(std::span<const Ref<RigidBody>> rigidbodies, std::span<const Ref<Collider>> colliders);

    bool IsEmpty() const { return _rigidbodies.empty(); }
    bool IsLoose() const { return _isLoose; }

    /// The colliders are on `looseLayer` while loose, and otherwise on the layer they had at first.
    void SetLoose(bool isLoose, Layer looseLayer);
    void AddExplosionForce(Vec3 position, float force, float radius) const;
    void ChangeMass(float factor) const;

private:
    std::vector<Ref<RigidBody>> _rigidbodies;
    std::vector<std::pair<Ref<Collider>, Layer>> _colliders;
    bool _isLoose = false;
};

} // namespace Game
