/*
 * Compares each collider's shape with that of the last update and looks for new contacts only
 * around those that have moved. An update first records all shapes, then stops swept colliders at
 * the first new thing in their way, then finds overlaps, and raises events last. Contacts are
 * remembered from frame to frame, so an event is raised when a touch begins and not while it
 * lasts.
 */
#include "engine/physics/colliders/CollisionWorld.h"

#include "engine/physics/bodies/RigidBody.h"
#include "engine/physics/movement/CharacterMover.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {

bool CollisionWorld::Entry::IsLoose() const {
    return body && body->IsSimulated();
}

void CollisionWorld::Add(Collider& collider) {
    const Node& node = collider.GetNode();
    _entries.push_back({&collider, node.GetComponent<RigidBody>(), bool{node.GetComponent<CharacterMover>()}});
}

void CollisionWorld::Remove(const Collider& collider) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
    // A contact that goes here during `Update` also silences its event, if that is still waiting
    // to be raised.
    std::erase_if(_contacts, [&](const Contact& each) { return each.first == &collider || each.second == &collider; });
}

void CollisionWorld::OnMade() {
    FrameLoop::On(Phase::Animation).Subscribe(this, &CollisionWorld::Update);
}

bool CollisionWorld::CanTrigger(const Entry& moved, const Entry& other) {
    // There is no last shape for a loose body, nor for a collider that was enabled since the last
    // update.
    return other.collider->_lastShape && (moved.collider->isTrigger || other.collider->isTrigger) &&
           moved.collider->Meets(*other.collider);
}

void CollisionWorld::Update() {
    _sweeps.clear();
    _entered.clear();
    for (Entry& entry : _entries) {
        Collider& collider = *entry.collider;
        const auto shape = entry.IsLoose() ? std::nullopt : std::optional{collider.GetShape()};
        const auto before = std::exchange(collider._lastShape, shape);
        // A collider without an earlier shape counts as moved, so it is tested for contacts, but
        // it has no way to sweep along.
        entry.hasMoved = shape && shape != before;
        if (collider.isSwept && entry.hasMoved && before)
            _sweeps.emplace_back(&entry, before->center);
        if (entry.hasMoved) {
            // Only contacts of something that moved are in doubt. Two colliders at rest stay in
            // touch without being tested again.
            for (Contact& contact : _contacts)
                contact.isCurrent &= contact.first != &collider && contact.second != &collider;
        }
    }
    // Waits until every shape is recorded, so that a sweep meets the others where they are in this
    // frame.
    for (const auto& [entry, from] : _sweeps)
        Sweep(*entry, from);
    FindContacts();
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.isCurrent; });

    // Handlers come last, since they switch colliders on and off.
    for (const auto& [first, second, isCurrent] : _entered) {
        // An earlier handler may have destroyed or disabled either collider, and the pair then no
        // longer touches.
        if (!first || !second || !FindContact(*first, *second))
            continue;
        first->OnTriggerEnter.Raise(*second);
        if (first && second)
            second->OnTriggerEnter.Raise(*first);
    }
}

void CollisionWorld::Sweep(const Entry& entry, Vec3 from) {
    Collider& collider = *entry.collider;
    Shape& shape = *collider._lastShape;
    Shape start = shape;
    start.center = from;
    const Vec3 direction = Math::Normalized(shape.center - from);

    float travel = glm::distance(shape.center, from);
    Collider* firstMet = nullptr;
    for (const Entry& other : _entries) {
        // What it touches already is passed over, or a ball inside a trigger could be held there.
        if (!CanTrigger(entry, other) || FindContact(collider, *other.collider))
            continue;
        if (const auto impact = start.Sweep(direction, travel, *other.collider->_lastShape)) {
            // Shortens the way for the remaining candidates, so a later one counts only if it is
            // no farther off.
            travel = impact->travel;
            firstMet = other.collider;
        }
    }
    if (!firstMet)
        return;

    Node& node = collider.GetNode();
    // Shifts the node by as much as the shape falls short. If the centre went from 0 to 10 and
    // touched at 4, the node moves back by 6.
    node.SetPosition(node.GetPosition() + from + direction * travel - shape.center);
    // `FindContacts` and the next frame's sweep must start from where it stopped.
    shape = collider.GetShape();
    Touch(collider, *firstMet);
}

void CollisionWorld::FindContacts() {
    for (const Entry& entry : _entries) {
        if (!entry.hasMoved)
            continue;
        for (const Entry& other : _entries) {
            // When both have moved, the pair is tested only from the earlier entry. Comparing
            // addresses gives their order, since they lie in one vector.
            const bool isDone = other.hasMoved && &other < &entry;
            if (!isDone && CanTrigger(entry, other) &&
                entry.collider->_lastShape->Overlaps(*other.collider->_lastShape))
                Touch(*entry.collider, *other.collider);
        }
    }
}

CollisionWorld::Contact* CollisionWorld::FindContact(const Collider& a, const Collider& b) {
    const auto found = std::ranges::find_if(_contacts, [&](const Contact& each) {
        return (each.first == &a && each.second == &b) || (each.first == &b && each.second == &a);
    });
    return found == _contacts.end() ? nullptr : &*found;
}

// A known contact is merely renewed; only a new one is queued for an event.
void CollisionWorld::Touch(Collider& a, Collider& b) {
    if (Contact* contact = FindContact(a, b)) {
        contact->isCurrent = true;
    } else {
        _contacts.push_back({&a, &b});
        _entered.push_back(_contacts.back());
    }
}

} // namespace Engine
