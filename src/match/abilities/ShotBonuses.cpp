#include "match/abilities/ShotBonuses.h"

#include "match/Effects.h"
#include "match/balls/views/BallViewController.h"

namespace Combat {

void ShotBonuses::Add(Game::BallController& ball) {
    ball.GetStatProvider(_agent->GetNode()).AddStatModifier(_attack);
    ball.GetNode().GetComponent<Game::BallViewController>()->RefreshAtkFromStat();

    const Ref shot{&ball};
    if (_trails.Contains(shot))
        return;
    _trails.Set(shot, Game::Effects::Attach(_trailTemplate, ball.GetNode()));
    ball.OnDead.Subscribe(this, [this, shot] { Remove(shot); });
    // A shot lasts until it is answered. A ball that comes back only to its shooter, as in a lane of its own, is
    // answered by the shooter's next stroke: else one shot would raise every stroke of the rally after it.
    const bool isOwnReceiver = ball.TargetAgentId == _agent->GetId();
    ball.OnDeflected.Subscribe(this, [this, shot, isOwnReceiver](const Game::BallDeflectInfo& info) {
        if (isOwnReceiver || info.AgentId != _agent->GetId())
            Remove(shot);
    });
}

void ShotBonuses::RemoveAll() {
    while (!_trails.empty())
        Remove(Ref{_trails.begin()->first});
}

void ShotBonuses::Remove(const Ref<Game::BallController>& ball) {
    if (const Ref<VfxController> trail = _trails.GetOr(ball, nullptr))
        trail->Remove();
    _trails.Remove(ball);
    if (!ball)
        return;

    ball->OnDead.Unsubscribe(this);
    ball->OnDeflected.Unsubscribe(this);
    StatProvider& stats = ball->GetStatProvider(_agent->GetNode());
    while (stats.HasStatModifier(_attack))
        stats.RemoveStatModifier(_attack);
}

} // namespace Combat
