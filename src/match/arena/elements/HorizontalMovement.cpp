/*
 * Moves the obstacle along x each frame and turns it round at the side walls.
 */
#include "match/arena/elements/HorizontalMovement.h"

#include "match/arena/ArenaManager.h"

namespace Game {

void HorizontalMovement::Update() {
    constexpr float Clearance = 0.01f;

    const float reach = _arenaManager->CurrentLayout->XZSize.x - _boxCollider->size.x / 2;
    Vec3 position = GetNode().GetPosition();
    if (std::abs(position.x) > reach) {
        ChangeDirection(position.x > 0 ? -1 : 1);
        // With a reach of 4, an obstacle at 4.1 now heads left and restarts from 3.99, so it does
        // not turn again next frame.
        position.x = -_direction * (reach - Clearance);
    }
    position.x += _direction * _moveSpeed * Time::GetDeltaTime();
    GetNode().SetPosition(position);
}

} // namespace Game
