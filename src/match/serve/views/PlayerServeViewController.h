/*
 * Hides the joystick at `OnPrepare` and shows it again at `OnServe`, through subscriptions made in
 * `Awake`.
 */
#pragma once

#include "match/input/JoystickInputController.h"
#include "match/serve/AgentServeController.h"

namespace Game {

/// Puts the joystick away while the player serves.
class PlayerServeViewController final : public Component {
public:
    void Awake() override {
        _serveController->OnPrepare.Subscribe(this, [this] { _joystick->SetJoystickVisible(false); });
        // `OnServe` is raised before movement is given back, so the stick can be visible while the
        // move input is still off.
        _serveController->OnServe.Subscribe(this, [this] { _joystick->SetJoystickVisible(true); });
    }

private:
    Inject<JoystickInputController> _joystick{this};
    Ref<AgentServeController> _serveController;

    DESCRIBE(PlayerServeViewController, (Component), _serveController)
};

} // namespace Game
