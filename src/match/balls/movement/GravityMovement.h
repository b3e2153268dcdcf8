#pragma once

#include "match/balls/BallController.h"

namespace Game {

/// Pulls a ball ever harder towards a target that it has not reached, so that nobody can dodge for good.
class GravityMovement final : public Component {
public:
    /// Back to the plain pull.
    void Clear();

    void Awake() override;
    void Update() override;

private:
    Inject<const BallSettingsData> _settings{this};
    Ref<BallController> _ball;

    /// Seconds after a change of target until the pull begins to grow, and by how much a second.
    float _interval = 1;
    float _seekMultiplierIncrement = 1;
    float _currentTime = 0;

    DESCRIBE(GravityMovement, (Component), _ball, _interval, _seekMultiplierIncrement)
};

} // namespace Game
