/*
 * Waits out an interval after a change of target, then raises the ball's seek multiplier while
 * that is above 0; a new target or the ball's end resets both clock and multiplier.
 */
#include "match/balls/movement/GravityMovement.h"

namespace Game {

void GravityMovement::Awake() {
    _ball->OnTargetChanged.Subscribe(this, &GravityMovement::Clear);
    _ball->OnDead.Subscribe(this, &GravityMovement::Clear);
}

void GravityMovement::Clear() {
    _currentTime = 0;
    _ball->SetStat(_settings->SeekMultiplierStat, 1);
}

void GravityMovement::Update() {
    // The frame that fills the interval still returns, so growth starts one frame later.
    if (_currentTime < _interval) {
        _currentTime += Time::GetDeltaTime();
        return;
    }
    // An ability that has stopped the homing keeps it stopped.
    if (_ball->GetCurrentStatProvider().GetStatValue(_settings->SeekMultiplierStat) > 0)
        _ball->ChangeStat(_settings->SeekMultiplierStat, _seekMultiplierIncrement * Time::GetDeltaTime());
}

} // namespace Game
