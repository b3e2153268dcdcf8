#pragma once

#include "engine/input/Finger.h"
#include "match/balls/IBallManager.h"
#include "match/input/IAgentShootInput.h"
#include "match/input/PlayerInputData.h"

namespace App {
class GameConfigs;
}

namespace Game {

struct PlayerShootInfo {
    /// Those on the screen, with the one that lifted.
    int FingerCount = 0;
};

/// Swings when a finger lifts. For a moment the swing strikes every ball that is, or comes, within the ring; a flick
/// just before lifting aims them.
class PlayerShootInputController final : public IAgentShootInput {
public:
    /// A finger has started a swing.
    Event<const PlayerShootInfo&> Shoot;

    /// As a swing would judge it now: within the ring from 0 to 1.
    float GetNormalizedDistance(const BallController& ball) const;
    /// Until its cooldown is over.
    bool IsSwinging() const { return _swing.IsRunning(); }
    void SetTargetHitEnabled(BallController& target, bool value) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void OnDamaged(const DamageInfo& info);
    Routine ProcessShoot(std::optional<Vec3> direction);
    void StrikeBallsInRing(std::optional<Vec3> direction);
    bool IsValidTarget(const BallController& ball) const;
    /// Nothing for a ball that may not be struck, or is outside that band of the ring.
    std::optional<float> MeasureWithin(BallController& ball, FloatRange band) const;

    Inject<IBallManager> _ballManager{this};
    Inject<const AgentSettingsData> _settings{this};
    Inject<const PlayerInputData> _inputData{this};
    Inject<App::GameConfigs> _gameConfigs{this, WhileBound};

    RoutineHandle _swing;
    IBallManager::Balls _deflectedBuffer;
    IBallManager::Balls _hitFilter;
    /// Pixels a frame, just before the finger lifted.
    Vec2 _fingerVelocity;

    DESCRIBE(PlayerShootInputController, (IAgentShootInput))
};

} // namespace Game
