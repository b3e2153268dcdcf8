#pragma once

#include "engine/base/Event.h"
#include "engine/physics/colliders/Shape.h"
#include "engine/scene/Node.h"

namespace Engine {

/// An axis-aligned box in the world.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 GetCenter() const { return (min + max) / 2.0f; }
    Vec3 GetSize() const { return max - min; }
};

/// Gives its node a shape while it is enabled. A solid one stops characters and loose bodies; a trigger stops nothing.
/// See Physics.h for when things happen.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    /// For what is moved a long way in a frame, such as a ball. Its whole way is checked, and its node is put back to
    /// where it first touched something new: a handler that turns it round finds it on the near side.
    bool isSwept = false;
    /// Two colliders meet only if each has the other's layer here.
    LayerMask meets;

    /// Raised on both colliders when they begin to touch, if either is a trigger. Loose bodies raise nothing.
    Event<Collider&> OnTriggerEnter;

    virtual Shape GetShape() const = 0;
    Bounds GetBounds() const;
    /// `point` itself if that is inside.
    Vec3 GetClosestPoint(Vec3 point) const;
    bool Meets(const Collider& other) const;

    /// Says that the node has jumped to where it is, and passed nothing on the way. Enabling says so too.
    void ResetSweep() { _lastShape.reset(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionWorld;

    std::optional<Shape> _lastShape;

    DESCRIBE(Collider, (Component), center, isTrigger, isSwept, meets)
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Shape GetShape() const override;

    DESCRIBE(BoxCollider, (Collider), size)
};

/// Under an uneven scale it takes the largest.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Shape GetShape() const override;

    DESCRIBE(SphereCollider, (Collider), radius)
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Vec3 axis = Axis::Up;

    Shape GetShape() const override;

    DESCRIBE(CapsuleCollider, (Collider), radius, height, axis)
};

} // namespace Engine
