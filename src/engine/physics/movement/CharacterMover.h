#pragma once

#include "engine/physics/colliders/Collider.h"

namespace Engine {

/// Walks its node over level ground, sliding along the solid colliders that the node's own collider meets. Fixed steps
/// and frames do not line up, so the node catches up with each step smoothly, and trails by less than one.
class CharacterMover : public Component {
public:
    /// Walls take away the part that leads into them. The vertical part is ignored.
    Vec3 velocity;

    /// Goes at `velocity` for `Time::GetDeltaTime()`.
    void Move();
    void Teleport(Vec3 position);

    void Awake() override;
    void Update() override;

private:
    Vec3 Slide(Shape body, Vec3 step);
    Vec3 PushOut(Shape body) const;
    template <class Visit>
    void ForEachObstacle(Visit visit) const;

    Ref<Collider> _collider;
    /// What the node has still to travel, and in how many seconds.
    Vec3 _lag;
    float _lagSeconds = 0;

    DESCRIBE(CharacterMover, (Component))
};

} // namespace Engine
