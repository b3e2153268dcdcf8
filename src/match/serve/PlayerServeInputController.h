#pragma once

#include "engine/input/Finger.h"
#include "match/input/PlayerInputData.h"
#include "match/serve/IServeInput.h"

namespace App {
class GameConfigs;
}

namespace Game {

/// The player's serve: a cursor runs up and down until a finger lifts, and a swipe up the court aims the ball.
class PlayerServeInputController final : public IServeInput {
public:
    Event<> OnStartServing;

    /// Where the cursor stands: the strength that the bar shows, and that a serve would have now.
    float GetNormalizedTime() const;

    void OnEnable() override;
    void Update() override { _time += Time::GetDeltaTime(); }
    void OnDisable() override;

private:
    void OnFingerUp(const Finger& finger);

    Inject<const PlayerInputData> _inputData{this};
    Inject<App::GameConfigs> _gameConfigs{this, WhileBound};
    float _time = 0;

    DESCRIBE(PlayerServeInputController, (IServeInput))
};

} // namespace Game
