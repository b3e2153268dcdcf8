#include "menu/tutorial/arena/TutorialBallManager.h"

#include "core/audio/AudioData.h"
#include "engine/scene/Scenes.h"
#include "match/Ground.h"
#include "match/balls/BallSpawnPoint.h"

namespace Main {

namespace {

/// The player is always agent 0 of the practice arena.
constexpr int PlayerAgentId = 0;

} // namespace

// Looked for at the first ball, since the scene may place the point after the manager.
Node& TutorialBallManager::GetSpawnPoint() {
    if (!_ballSpawnPoint) {
        const Ref<Game::BallSpawnPoint> point = Scenes::FindFirst<Game::BallSpawnPoint>(Inactive::Include);
        _ballSpawnPoint = point ? &point->GetNode() : &GetNode();
    }
    return *_ballSpawnPoint;
}

Routine TutorialBallManager::PlaySpawnSequence() {
    if (spawnSfx)
        spawnSfx->Play();
    const Vec3 point = GetSpawnPoint().GetPosition();
    preSpawnVfx.Play(Game::Ground::Flatten(point));
    co_await Wait::Seconds(respawnTime);

    const Ref<Game::BallController> ball = ballTemplate.Instantiate(point, Quat{});
    ball->GetNode().SetPosition(point + Axis::Up * ball->GetRadius());
    ball->OnDead.Subscribe(this, [this, ball](const Game::DeathInfo&) { OnBallDead(ball); });
    spawnVfx.Play(Game::Ground::Flatten(point));
    ball->Initialize(PlayerAgentId);
    _ball = ball;
}

void TutorialBallManager::Activate() {
    if (!_ball || _ball->HasEnded())
        return;
    _activeBalls.push_back(_ball);
    _ball->Activate();
    OnBallActivated.Raise();
}

// A ball that ends before it was activated is not in the list, and leaves it as it is.
void TutorialBallManager::OnBallDead(Ref<Game::BallController> ball) {
    ball->OnDead.Unsubscribe(this);
    ball->GetNode().Destroy(); // Each ball is new: nothing to keep for the next.
    std::erase(_activeBalls, ball);
    if (_ball == ball)
        _ball = nullptr;
    OnBallDestroyed.Raise();
}

} // namespace Main
