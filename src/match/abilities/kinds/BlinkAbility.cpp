/*
 * Takes over a ball and makes it blink on its way to the target. `OnExecute` strengthens the shot
 * and starts `RunBlinks`, which steps through hiding, showing and changing speed. `CleanUp` is the
 * one way out: it is called by the ball's own events, undoes what was done to the ball and reports
 * the end. `_ball` is set for just that span, and the helpers rely on it.
 */
#include "match/abilities/kinds/BlinkAbility.h"

#include "engine/tween/Tweens.h"
#include "match/Effects.h"
#include "match/balls/movement/IWallBounce.h"
#include "match/balls/views/BallViewController.h"

namespace Combat {

namespace {

constexpr int BlinkCount = 3;
constexpr float SecondsGone = 0.15f;
constexpr float SecondsThere = 0.1f;
constexpr float HoverSpeedFactor = 0.02f;
constexpr float SidestepDistance = 2;

Game::BallViewController& GetView(const BallController& ball) {
    return *ball.GetNode().GetComponent<Game::BallViewController>();
}

} // namespace

void BlinkAbility::OnExecute(BallController& ball) {
    // There is no intro. This comes before `SetHittable(false)`, because the owner answers it by
    // turning hits back on.
    NotifyIntroComplete();
    NotifyShoot(ball);
    SetHittable(false);
    TakeOver(ball);
    Aim(ball);
    Game::Effects::Play(_firstHitAudio);
    _shotFX.Play(ball.GetPosition());

    // Needed before the stat calls below, which reach the ball through `_ball`.
    _ball = &ball;
    _attackModifier = MakeAttackBonus(_perfectAttackMultiplayer);
    GetBallStats().AddStatModifier(_attackModifier);
    GetView(ball).RefreshAtkFromStat();
    SetSpeedFactor(_speedMultiplierMinMax.min);

    // Subscribed only after `TakeOver` and `Aim`, so that a change of target made by this very
    // shot cannot end the ability at once.
    ball.OnBeforeDead.Subscribe(this, &BlinkAbility::CleanUp);
    ball.OnTargetChanged.Subscribe(this, &BlinkAbility::CleanUp);
    // A wall that sends the ball back has been hit, as much as the arena's edge: in a lane of its own the ball is
    // back at its shooter well before the last blink, which would stop it there, beside or behind its shooter, and
    // send it at the walls again from where the shooter cannot follow it.
    ball.OnTurnedBack.Subscribe(this, &BlinkAbility::CleanUp);
    if (const auto walls = ball.GetNode().GetComponent<Game::IWallBounce>())
        walls->OnBounce.Subscribe(this, &BlinkAbility::CleanUp);
    _blinks = StartRoutine(RunBlinks());
}

// Takes 0.95 seconds in all: 0.1 before the first blink, three times 0.15 out of sight, then 0.1,
// 0.1 and 0.2 in view.
Routine BlinkAbility::RunBlinks() {
    const auto [first, last] = _speedMultiplierMinMax;
    co_await Wait::Seconds(SecondsThere);
    for (int blink = 0; blink < BlinkCount; ++blink) {
        Vanish();
        co_await Wait::Seconds(SecondsGone);

        const bool isFinalStop = blink == BlinkCount - 1;
        if (isFinalStop)
            Sidestep();
        Reappear();
        // Runs through 0, 0.5 and 1. With a range of 1 to 2, the first two stops get factors of 1
        // and 1.5, while the third hovers at 0.02 and gets its 2 after the loop.
        const float progress = static_cast<float>(blink) / (BlinkCount - 1);
        SetSpeedFactor(isFinalStop ? HoverSpeedFactor : Math::Lerp(first, last, progress));
        co_await Wait::Seconds(isFinalStop ? 2 * SecondsThere : SecondsThere);
    }
    SetSpeedFactor(last);
    // Aimed anew, as the sidestep has moved the ball off its line. The ability does not end here:
    // the bonuses stay on, and the agent unhittable, until an event calls `CleanUp`.
    Aim(*_ball);
}

void BlinkAbility::Vanish() {
    GetBallStats().RemoveStatModifier(_speedModifier);
    Tweens::Complete(&_ball->GetNode());
    Tweens::Scale(&_ball->GetNode(), 0.01f, SecondsGone).SetEase(Ease::OutExpo);
    _clearFX.Play(_ball->GetPosition());
}

void BlinkAbility::Reappear() {
    // Off and on again, which wipes its trail.
    GetView(*_ball).SetViewState(false);
    GetView(*_ball).SetViewState(true);

    const Ref node{&_ball->GetNode()};
    Tweens::Complete(node);
    Tweens::Scale(node, 1, SecondsThere).SetEase(Ease::OutExpo);
    Tweens::PunchPosition(node, {0.2f, 0, 0}, SecondsThere, 50).SetEase(Ease::InQuad);
    _appearFX.Play(_ball->GetPosition());
    Game::Effects::Play(_blinkAudio);
}

void BlinkAbility::Sidestep() {
    const float side = Random::Shared().Value() > 0.5f ? -SidestepDistance : SidestepDistance;
    // The cross product points sideways: for a ball flying along +z it is +x, so the ball lands 2
    // units to either side. This happens while the ball is shrunk, so the jump itself is not seen.
    _ball->GetNode().SetPosition(_ball->GetPosition() + glm::cross(Axis::Up, _ball->GetDirection()) * side);
}

void BlinkAbility::SetSpeedFactor(float factor) {
    // One modifier object is used for all the factors. It is taken off before it is rewritten, so
    // that a new factor replaces the last instead of adding to it.
    GetBallStats().RemoveStatModifier(_speedModifier);
    *_speedModifier = {_ballSettings->SpeedMultiplierStat, factor, StatModifierType::PercentMult};
    GetBallStats().AddStatModifier(_speedModifier);
}

void BlinkAbility::CleanUp() {
    // One shot can set off several of the events that lead here, and only the first finds a ball.
    if (!_ball)
        return;
    // Must stop before `_ball` is cleared, since the routine uses it after each wait.
    _blinks.Stop();
    _ball->OnBeforeDead.Unsubscribe(this);
    _ball->OnTargetChanged.Unsubscribe(this);
    _ball->OnTurnedBack.Unsubscribe(this);
    _ball->GetNode().GetComponent<Game::IWallBounce>().Unsubscribe(&Game::IWallBounce::OnBounce, this);

    GetBallStats().RemoveStatModifier(_attackModifier);
    GetBallStats().RemoveStatModifier(_speedModifier);
    Tweens::Kill(&_ball->GetNode());
    // The ball may have been caught in mid-blink, shrunk to as little as 0.01.
    _ball->GetNode().SetLocalScale(Vec3{1});
    GetView(*_ball).SetViewState(true);
    GetView(*_ball).RefreshAtkFromStat();
    _ball = nullptr;

    SetHittable(true);
    NotifyComplete();
}

} // namespace Combat
