/*
 * Turns the ball's direction towards its target each frame, then flies it along the new direction.
 */
#include "match/balls/movement/SeekTargetMovement.h"

#include "match/Ground.h"

namespace Game {

void SeekTargetMovement::Start() {
    _ball->SetStartStat(_settings->SeekMultiplierStat, 1);
}

void SeekTargetMovement::Update() {
    const Vec3 target = _agents->GetAgentPosition(_ball->TargetAgentId);
    // A _seekValue of 2 and a multiplier of 1.5 give 3 radians a second, or 0.06 in a frame of
    // 0.02 seconds.
    const float turnRate = _seekValue * _ball->GetCurrentStatProvider().GetStatValue(_settings->SeekMultiplierStat);
    _ball->SetDirection(Ground::TurnTowards(_ball->GetDirection(), Ground::Direction(_ball->GetPosition(), target),
                                            turnRate * Time::GetDeltaTime()));
    Fly();
}

} // namespace Game
