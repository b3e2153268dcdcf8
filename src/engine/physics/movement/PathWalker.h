#pragma once

#include "engine/physics/movement/Detour.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Marks the round thing that a `PathWalker` goes round.
class PathObstacle : public Component {
public:
    /// In world units.
    float radius = 1;

    DESCRIBE(PathObstacle, (Component), radius)
};

/// Takes its node to a destination at a steady speed, by the shortest way round one obstacle.
class PathWalker : public Component {
public:
    float speed = 3.5f;
    /// How far it keeps from the obstacle.
    float radius = 0.5f;

    /// Straight there if `obstacle` is absent.
    void SetDestination(Vec3 destination, const Ref<PathObstacle>& obstacle);
    void ClearPath() { _path.reset(); }
    /// Until it has arrived.
    bool HasPath() const { return _path.has_value(); }
    /// Also clears the path.
    void Teleport(Vec3 position);

    void Update() override;

private:
    std::optional<Detour> _path;
    float _walked = 0;

    DESCRIBE(PathWalker, (Component), speed, radius)
};

} // namespace Engine
