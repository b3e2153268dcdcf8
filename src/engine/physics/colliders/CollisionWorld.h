#pragma once

#include "engine/physics/colliders/Collider.h"

namespace Engine {

class RigidBody;

/// Knows the enabled colliders and which of them touch, and raises their triggers. An arena has a few dozen, of which
/// a handful move, so a plain list beats any spatial structure.
class CollisionWorld : public Object {
public:
    struct Entry {
        Collider* collider;
        /// What else its node had when it was enabled.
        Ref<RigidBody> body;
        bool isCharacter = false;

        bool hasMoved = false;

        /// Moved by the simulation: debris, which neither blocks characters nor sets off triggers.
        bool IsLoose() const;
    };

    void Add(Collider& collider);
    void Remove(const Collider& collider);

    /// In the order they were enabled.
    std::span<const Entry> GetEntries() const { return _entries; }

protected:
    void OnMade() override;

private:
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        bool isCurrent = true;
    };

    static bool CanTrigger(const Entry& moved, const Entry& other);

    void Update();
    void Sweep(const Entry& entry, Vec3 from);
    void FindContacts();
    Contact* FindContact(const Collider& a, const Collider& b);
    void Touch(Collider& a, Collider& b);

    std::vector<Entry> _entries;
    std::vector<Contact> _contacts;

    // Kept between frames only for their memory.
    std::vector<std::pair<const Entry*, Vec3>> _sweeps;
    std::vector<Contact> _entered;
};

} // namespace Engine
