#pragma once

#include "core/feedback/VfxController.h"
#include "match/balls/IBallManager.h"

namespace Core {
class AudioData;
}

namespace Main {

/// The practice arena's balls: one at a time, always first after the player. A ball is spawned still and harmless,
/// comes into play when activated, and is not reused once it has ended.
class TutorialBallManager final : public Component, public Game::IBallManager {
public:
    const Balls& GetActiveBalls() const override { return _activeBalls; }
    /// The tutorial serves nothing, so no ball waits.
    const Balls& GetSpawnedBalls() const override { return _noBalls; }

    /// The one spawned last, until it ends; absent otherwise.
    const Ref<Game::BallController>& GetBall() const { return _ball; }

    /// Warns where the ball will appear, and puts it there after `respawnTime` seconds.
    Routine PlaySpawnSequence();
    void Spawn() { StartRoutine(PlaySpawnSequence()); }
    /// Sends the spawned ball on its way. Does nothing without one.
    void Activate();

private:
    Node& GetSpawnPoint();
    void OnBallDead(Ref<Game::BallController> ball);

    const AudioData* spawnSfx = nullptr;
    VfxTemplate preSpawnVfx;
    VfxTemplate spawnVfx;
    float respawnTime = 2;
    Prefab<Game::BallController> ballTemplate;

    Ref<Node> _ballSpawnPoint;
    Ref<Game::BallController> _ball;
    Balls _activeBalls;
    Balls _noBalls;

    DESCRIBE(TutorialBallManager, (Component), spawnSfx, preSpawnVfx, spawnVfx, respawnTime, ballTemplate)
};

} // namespace Main
