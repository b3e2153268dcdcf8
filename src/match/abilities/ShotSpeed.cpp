/*
 * Raises a ball's speed stat and, if the ball is bound for its own shooter, keeps a record in
 * `_lent` so that the same amount can be taken off again. `TakeBack` settles that debt at the
 * first turn or stroke, while the ball's death merely cancels it.
 */
#include "match/abilities/ShotSpeed.h"

namespace Combat {

void ShotSpeed::Add(Game::BallController& ball, float amount) {
    ball.ChangeStat(_speedFactor, amount);
    if (ball.TargetAgentId != _agent->GetId())
        return;

    const Ref shot{&ball};
    if (_lent.Contains(shot)) {
        // The subscriptions of the first loan still stand, so only the debt grows: 0.5 lent twice
        // is taken back as 1.
        _lent.Set(shot, _lent.GetOr(shot, 0.0f) + amount);
        return;
    }
    _lent.Set(shot, amount);
    // A ball that ends starts afresh with its next serve, and owes nothing.
    ball.OnDead.Subscribe(this, [this, shot] {
        Unsubscribe(*shot);
        _lent.Remove(shot);
    });
    ball.OnTurnedBack.Subscribe(this, [this, shot] { TakeBack(shot); });
    ball.OnDeflected.Subscribe(this, [this, shot](const Game::BallDeflectInfo& /*info*/) { TakeBack(shot); });
}

void ShotSpeed::Unsubscribe(Game::BallController& ball) {
    ball.OnDeflected.Unsubscribe(this);
    ball.OnTurnedBack.Unsubscribe(this);
    ball.OnDead.Unsubscribe(this);
}

void ShotSpeed::TakeBack(const Ref<Game::BallController>& ball) {
    const float amount = _lent.GetOr(ball, 0.0f);
    _lent.Remove(ball);
    if (!ball)
        return;
    Unsubscribe(*ball);
    ball->ChangeStat(_speedFactor, -amount);
}

} // namespace Combat
