#pragma once

#include "core/Prelude.h"
#include "engine/physics/colliders/Collider.h"

namespace Game {

class ArenaManager;

enum class MoveDirection { Left, Right };
DESCRIBE_ENUM(MoveDirection, Left, Right)

/// Slides an obstacle to and fro between the side walls.
class HorizontalMovement final : public Component {
public:
    /// -1 is left and 1 is right.
    void ChangeDirection(float direction) { _direction = direction; }

    void Awake() override { ChangeDirection(_startDirection == MoveDirection::Right ? 1 : -1); }
    void Update() override;

private:
    Inject<ArenaManager> _arenaManager{this};

    float _moveSpeed = 5;
    Ref<BoxCollider> _boxCollider;
    MoveDirection _startDirection = MoveDirection::Right;

    float _direction = 1;

    DESCRIBE(HorizontalMovement, (Component), _moveSpeed, _boxCollider, _startDirection)
};

} // namespace Game
