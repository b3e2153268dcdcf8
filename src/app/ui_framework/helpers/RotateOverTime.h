#pragma once

#include "app/Prelude.h"

namespace Kto::UI {

/// Spins its node about one of its own axes.
class RotateOverTime : public Component {
public:
    void Update() override {
        const float seconds = _useUnscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
        const Quat turn = Math::AngleAxis(_speed * seconds, _axis);
        GetNode().SetLocalRotation(glm::normalize(GetNode().GetLocalRotation() * turn));
    }

private:
    Vec3 _axis{0, 0, 1};
    /// Degrees a second.
    float _speed = 1;
    bool _useUnscaledTime = false;

    DESCRIBE(RotateOverTime, (Component), _axis, _speed, _useUnscaledTime)
};

} // namespace Kto::UI
