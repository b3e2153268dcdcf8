/*
 * Has the subclass bring the ball back inside first, then plays a bumper that the ball touches at
 * its corrected position.
 */
#include "match/arena/BaseWallBounce.h"

#include "engine/physics/Physics.h"
#include "match/Ground.h"
#include "match/arena/WallBumper.h"

namespace Game {

void BaseWallBounce::LateUpdate() {
    KeepInside(*_ball);
    PlayTouchedBumper();
}

void BaseWallBounce::Bounce(Vec3 normal) {
    // Zero or more means it flies along the wall or inward, so a second call cannot turn it back
    // out.
    if (glm::dot(_ball->GetDirection(), normal) >= 0)
        return;
    _ball->SetDirection(Ground::Flatten(glm::reflect(_ball->GetDirection(), normal)));
    _ball->ChangeStat(_settings->SpeedStat, _wallImpulse);
    OnBounce.Raise(normal);
}

void BaseWallBounce::PlayTouchedBumper() {
    std::array<Ref<Collider>, 1> touched;
    if (Physics::OverlapSphere(_ball->GetPosition(), _ball->GetRadius(), _layerMasks, touched) > 0)
        touched.front()->GetNode().GetComponent<WallBumper>()->Play();
}

} // namespace Game
