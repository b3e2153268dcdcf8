#pragma once

#include "app/shell/state/GameInfo.h"
#include "core/feedback/VfxController.h"
#include "core/toolbox/pools/InstancePool.h"
#include "match/balls/IBallManager.h"

namespace Core {
class AudioData;
}

namespace Game {

struct BallSpawnInfo {
    bool IsSpecial = false;
    Ref<BallController> Ball;
};

/// Brings balls into a match, and takes them back to its pool when they end. A ball is first *spawned*, still and
/// harmless, and comes into play when the match activates it.
class BallManager final : public Component, public IBallManager {
public:
    /// Just before the ball is initialized.
    Event<const BallSpawnInfo&> OnBallSpawned;
    Event<BallController&> OnBallInitialized;
    Event<> OnBallDeflected;

    const Balls& GetActiveBalls() const override { return _activeBalls; }
    const Balls& GetSpawnedBalls() const override { return _spawnedBalls; }

    void Awake() override;

    /// After a moment's warning, puts a ball on that point of the floor, aimed at that agent.
    void Spawn(Vec3 spawnPoint, int agentId, Prefab<BallController> ballOverride = {});
    /// Does nothing for a ball that has ended or is in play.
    void ActivateBall(BallController& ball);
    /// Calls off the balls that are still on their way.
    void Clear() { StopAllRoutines(); }
    /// Ends the balls that are after that agent, whether in play or waiting to be served.
    void ClearBallsOf(int agentId) const;

private:
    Routine SpawnSequence(Vec3 spawnPoint, int agentId, Prefab<BallController> ballOverride);
    bool RollSpecialBall() const;
    void Follow(BallController& ball);
    void TakeBack(const Ref<BallController>& ball);

    Inject<GameInfo> _gameInfo{this};

    /// Seconds from the warning to the ball.
    float _respawnTime = 2;
    Prefab<BallController> _defaultBallTemplate;
    std::vector<Prefab<BallController>> _specialBalls;
    VfxTemplate _preSpawnVfx;
    VfxTemplate _spawnVfx;
    const AudioData* _spawnSfx = nullptr;

    InstancePool _pool;
    Balls _activeBalls;
    Balls _spawnedBalls;

    DESCRIBE(BallManager, (Component), _respawnTime, _defaultBallTemplate, _specialBalls, _preSpawnVfx, _spawnVfx,
             _spawnSfx)
};

} // namespace Game
