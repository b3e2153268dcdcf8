/*
 * Turns elapsed time into a cursor position and serves with that strength when a stroke ends.
 * Enabling starts to listen for the finger, and disabling sets the time back to zero for the next
 * serve.
 */
#include "match/serve/PlayerServeInputController.h"

#include "engine/input/Input.h"
#include "match/input/Release.h"

namespace Game {

float PlayerServeInputController::GetNormalizedTime() const {
    const ServeData& serve = _serveController->GetServeData();
    // With 2 seconds for a full bar, 3 seconds give 1.5, and the curve is read at 0.5 on the way
    // down.
    const float upAndDown = Math::Repeat(_time / serve.CursorFullBarTime, 2);
    return serve.CursorSpeedCurve.Evaluate(1 - std::abs(1 - upAndDown));
}

void PlayerServeInputController::OnEnable() {
    _serveController->BeginServe();
    OnStartServing.Raise();
    System<Input>().OnFingerUp.Subscribe(this, &PlayerServeInputController::OnFingerUp);
}

void PlayerServeInputController::OnDisable() {
    System<Input>().OnFingerUp.Unsubscribe(this);
    _time = 0;
}

void PlayerServeInputController::OnFingerUp(const Finger& finger) {
    if (!IsStroke(finger))
        return;
    // The first stroke decides, and a second finger must not serve again.
    System<Input>().OnFingerUp.Unsubscribe(this);
    std::optional<Vec3> direction =
        _inputData->GetSwipeDirection(finger.position - finger.startPosition, _gameConfigs.Get());
    // A swipe back down the court loses its aim but still serves.
    if (direction && direction->z < 0)
        direction.reset();
    ServeWaitingBalls(GetNormalizedTime(), direction);
}

} // namespace Game
