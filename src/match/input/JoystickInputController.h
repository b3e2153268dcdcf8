#pragma once

#include "engine/Prelude.h"
#include "engine/ui/controls/Joystick.h"

namespace Game {

/// Shows and hides the joystick. A match's scene has one, from "match/Joystick", which binds it.
class JoystickInputController final : public Component {
public:
    void SetJoystickVisible(bool value) { _joystick->GetNode().SetActive(value); }
    /// No longer than 1, and zero while it is hidden or let go.
    Vec2 GetDirection() const { return _joystick->GetDirection(); }

private:
    Ref<Joystick> _joystick;

    DESCRIBE(JoystickInputController, (Component), _joystick)
};

} // namespace Game
