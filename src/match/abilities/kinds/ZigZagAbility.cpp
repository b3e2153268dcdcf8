#include "match/abilities/kinds/ZigZagAbility.h"

#include "match/Effects.h"
#include "match/balls/movement/IMovement.h"
#include "match/balls/movement/IWallBounce.h"

namespace Combat {

void ZigZagAbility::SetTargeting(const AbilityTargeting& targeting) {
    if (targeting.zigZagDirection) {
        GetTargetDirection = [this, getDirection = targeting.zigZagDirection](const BallController& ball) {
            return getDirection(ball, _zMagnitude);
        };
    }
}

void ZigZagAbility::OnExecute(BallController& ball) {
    NotifyIntroComplete();
    NotifyShoot(ball);
    // First, so that an opponent's zig-zag has let go of the ball before this one takes hold.
    TakeOver(ball);
    Aim(ball);

    _ball = &ball;
    _bounceCount = 0;
    _trail = Game::Effects::Attach(_trailTemplate, ball.GetNode());
    _bounceFX.Play(ball.GetPosition());
    Game::Effects::Play(_shotAudio);
    SetDriving(true);

    ball.OnBeforeDead.Subscribe(this, &ZigZagAbility::CleanUp);
    ball.OnTargetChanged.Subscribe(this, &ZigZagAbility::CleanUp);
    // What it was sent at has sent it back: driven on, it would come back at its own shooter, who may not strike it.
    ball.OnTurnedBack.Subscribe(this, &ZigZagAbility::CleanUp);
    ball.GetNode().GetComponent<Game::IWallBounce>()->OnBounce.Subscribe(this, &ZigZagAbility::OnBounce);
    _drive = ball.StartRoutine(Drive(_speedMult * std::clamp(ball.GetUnlimitedSpeed(), 0.0f, _ballSettings->MaxSpeed)));
}

Routine ZigZagAbility::Drive(float speed) {
    while (_bounceCount < _maxBounce) {
        _ball->GetNode().SetPosition(_ball->GetPosition() + _ball->GetDirection() * speed * Time::GetDeltaTime());
        co_await Wait::NextFrame();
    }
    CleanUp();
}

void ZigZagAbility::OnBounce(Vec3 normal) {
    if (!_ball)
        return;
    if (++_bounceCount >= _maxBounce)
        _ball->IsAbilityShot = false;
    Game::Effects::Spawn(_bounceFX, _ball->GetPosition(), normal);
    Game::Effects::Play(_bounceAudio);
}

void ZigZagAbility::SetDriving(bool isDriving) {
    _ball->GetNode().GetComponent<Game::IMovement>()->SetEnabled(!isDriving);
    const Combat::StatData* seek = _ballSettings->SeekMultiplierStat;
    // The ball goes back to homing as it did before, or as whatever turned it meanwhile asked: a ball that was sent
    // on straight at its shooter's walls, and has not reached them, must not curve back to the shooter unspent.
    if (isDriving) {
        _seekAfterDrive = _ball->GetCurrentStatProvider().GetStatValue(seek);
        _ball->SetStat(seek, 0);
    } else if (_ball->GetCurrentStatProvider().GetStatValue(seek) == 0) {
        _ball->SetStat(seek, _seekAfterDrive);
    }
    _shootInput->SetTargetHitEnabled(*_ball, !isDriving);
    SetHittable(!isDriving);
}

void ZigZagAbility::CleanUp() {
    if (!_ball)
        return;
    _ball->OnBeforeDead.Unsubscribe(this);
    _ball->OnTargetChanged.Unsubscribe(this);
    _ball->OnTurnedBack.Unsubscribe(this);
    _ball->GetNode().GetComponent<Game::IWallBounce>()->OnBounce.Unsubscribe(this);
    SetDriving(false);
    Game::Effects::Detach(_trail);
    _ball = nullptr;
    _drive.Stop();
    NotifyComplete();
}

} // namespace Combat
