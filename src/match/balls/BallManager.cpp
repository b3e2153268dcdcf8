/*
 * Takes balls from a pool and gives them back. Spawn starts a timed sequence that warns, waits,
 * then fetches, follows and initializes a ball, which stays out of play until ActivateBall is
 * called for it. When the ball raises OnDead, TakeBack returns it to the pool and drops it from
 * both lists.
 */
#include "match/balls/BallManager.h"

#include "core/audio/AudioData.h"
#include "match/Ground.h"

namespace Game {

namespace {

constexpr float WarningDelay = 0.5f;

} // namespace

void BallManager::Awake() {
    // A Deathmatch serves several balls at once.
    _preSpawnVfx.Preload(2);
    _spawnVfx.Preload(2);
}

void BallManager::Spawn(Vec3 spawnPoint, int agentId, Prefab<BallController> ballOverride) {
    StartRoutine(SpawnSequence(spawnPoint, agentId, ballOverride));
}

void BallManager::ActivateBall(BallController& ball) {
    // Ignores a ball that has ended or is active already, so that none is listed twice.
    if (ball.HasEnded() || std::ranges::count(_activeBalls, &ball, &Ref<BallController>::Get) > 0)
        return;
    _activeBalls.emplace_back(&ball);
    ball.Activate();
    OnBallActivated.Raise();
}

void BallManager::ClearBallsOf(int agentId) const {
    // A copy, since an ended ball leaves the list.
    for (const Ref<BallController>& ball : Balls{_spawnedBalls}) {
        if (ball && ball->TargetAgentId == agentId)
            ball->Clear();
    }
}

Routine BallManager::SpawnSequence(Vec3 spawnPoint, int agentId, Prefab<BallController> ballOverride) {
    co_await Wait::Seconds(WarningDelay);
    if (_spawnSfx)
        _spawnSfx->Play();
    _preSpawnVfx.Play(Ground::Flatten(spawnPoint));
    co_await Wait::Seconds(_respawnTime);

    // An override rules out a special ball, and the roll is then not made.
    const bool isSpecial = !ballOverride && RollSpecialBall();
    const Prefab<BallController> usual = ballOverride ? ballOverride : _defaultBallTemplate;
    const Ref<BallController> ball = _pool.Get(isSpecial ? Random::Shared().Pick(_specialBalls) : usual, spawnPoint);
    // Raised by its radius to rest on the spawn point: at height 0, a radius of 0.3 puts its
    // centre at 0.3.
    ball->GetNode().SetPosition(spawnPoint + Axis::Up * ball->GetRadius());
    // Comes before Initialize, so that a ball cleared by a listener during it is still taken back.
    Follow(*ball);
    _spawnVfx.Play(Ground::Flatten(spawnPoint));

    // Goes out before Initialize, so a start stat set by a listener is in place when the copies
    // are reset.
    OnBallSpawned.Raise({isSpecial, ball});
    ball->Initialize(agentId);
    OnBallInitialized.Raise(*ball);
}

bool BallManager::RollSpecialBall() const {
    return Random::Shared().Value() < _gameInfo->SpecialBallChance && !_specialBalls.empty();
}

void BallManager::Follow(BallController& ball) {
    _spawnedBalls.emplace_back(&ball);
    ball.OnDeflected.Subscribe(this, [this] { OnBallDeflected.Raise(); });
    ball.OnDead.Subscribe(this, [this, ended = Ref{&ball}] { TakeBack(ended); });
}

void BallManager::TakeBack(const Ref<BallController>& ball) {
    // Follow subscribes anew at each spawn, so both subscriptions end before the ball is pooled.
    ball->OnDeflected.Unsubscribe(this);
    ball->OnDead.Unsubscribe(this);
    _pool.Put(Ref<Component>{ball});
    std::erase(_spawnedBalls, ball);
    std::erase(_activeBalls, ball);
    OnBallDestroyed.Raise();
}

} // namespace Game
