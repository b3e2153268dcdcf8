#pragma once

#include "match/input/IAgentMoveInput.h"
#include "match/input/JoystickInputController.h"
#include "match/input/PlayerInputData.h"

namespace Game {

/// Steers the player's agent by the joystick, and hides the joystick once the agent is smashed.
class PlayerMoveInputController final : public IAgentMoveInput {
public:
    /// The joystick's last value, after the curve.
    Vec2 GetMoveInput() const { return _moveInput; }

    void Awake() override;
    void Update() override;

private:
    float Shape(float axis) const;

    Inject<JoystickInputController> _joystick{this};
    Inject<const PlayerInputData> _inputData{this};
    Vec2 _moveInput;

    DESCRIBE(PlayerMoveInputController, (IAgentMoveInput))
};

} // namespace Game
