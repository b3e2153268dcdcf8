/*
 * Takes the ball out of play, carries it to an entry point, hides it, and lets it go again at an
 * exit point. OnExecute switches off the ball's movement and collision and starts Carry, which
 * awaits FlyIn, moves the hidden ball, shows the exit effects and ends in Release. If the ball
 * dies on the way, Abandon stops Carry instead. Both ways end in Finish, so _ball is set only
 * while a ball is being carried.
 */
#include "match/abilities/kinds/PortalAbility.h"

#include "match/Effects.h"
#include "match/Ground.h"
#include "match/balls/movement/IMovement.h"

namespace Combat {

namespace {

constexpr float SecondsFromBurstToBall = 0.2f;

/// Away from the agent, so that it stays where it is put.
void ShowAt(Node& effect, Vec3 position) {
    effect.SetParent(nullptr);
    effect.SetPosition(position);
    Game::Effects::Restart(effect);
}

} // namespace

void PortalAbility::SetTargeting(const AbilityTargeting& targeting) {
    AbilityController::SetTargeting(targeting);
    InTransitionEnabled = targeting.fliesIntoPortal;
    GetPortalInPosition = targeting.portalInPosition;
    GetPortalOutPosition = targeting.portalOutPosition;
}

void PortalAbility::OnInitialized() {
    for (const Ref<ParticleSystem>& particles : _particlesToColor)
        particles->tint = IsPlayer() ? _playerColor : _opponentColor;
    for (const Ref<Node>& effect : GetEffects())
        effect->SetActive(false);
    if (!GetPortalInPosition)
        LogMissingCallback("GetPortalInPosition");
    if (!GetPortalOutPosition)
        LogMissingCallback("GetPortalOutPosition");
    _speed = Make<ShotSpeed>(_agent, _ballSettings->SpeedMultiplierStat);
}

void PortalAbility::OnDestroy() {
    // ShowAt detaches an effect from the agent's node, so one that has been shown no longer goes
    // when that node does and has to be destroyed here.
    for (const Ref<Node>& effect : GetEffects()) {
        if (effect)
            effect->Destroy();
    }
}

void PortalAbility::OnExecute(BallController& ball) {
    TakeOver(ball);
    _ball = &ball;
    ball.GetNode().GetComponent<Game::IMovement>()->SetEnabled(false);
    ball.DisableCollision();
    ball.OnBeforeDead.Subscribe(this, &PortalAbility::Abandon);
    _carrying = StartRoutine(Carry());
    NotifyShoot(ball);
}

Routine PortalAbility::Carry() {
    co_await FlyIn();
    Game::Effects::Play(_portalCloseAudio);
    _ball->GetNode().SetActive(false);
    NotifyIntroComplete();

    const Vec3 exit = GetPortalOutPosition(*_ball);
    // Only x and z come from the portal. With the exit at (2, 0, 7) and the ball at height 1, the
    // ball goes to (2, 1, 7).
    _ball->GetNode().SetPosition({exit.x, _ball->GetPosition().y, exit.z});
    ShowAt(*_portalOutFX, exit);
    Game::Effects::Play(_portalOpenAudio);
    co_await Wait::Seconds(_portalExitTimeAnticipationTime);

    ShowAt(*_portalOutExplosionFX, exit);
    co_await Wait::Seconds(SecondsFromBurstToBall);
    Release();
}

Routine PortalAbility::FlyIn() {
    const Vec3 entry = GetPortalInPosition(*_ball);
    const Vec3 direction = Game::Ground::Direction(_ball->GetPosition(), entry);
    _ball->SetDirection(direction);
    ShowAt(*_portalInFX, entry);
    Game::Effects::Play(_portalOpenAudio);

    // The dot product is the distance left along a direction fixed at the start, so overshooting
    // ends the loop as well: with 0.2 units left, a step of 18 / 60 = 0.3 gives -0.1. With the
    // transition disabled the body is skipped, and the ball vanishes where it was.
    while (InTransitionEnabled && glm::dot(entry - _ball->GetPosition(), direction) > 0) {
        _ball->GetNode().SetPosition(_ball->GetPosition() + direction * _portalEnterSpeed * Time::GetDeltaTime());
        co_await Wait::NextFrame();
    }
}

void PortalAbility::Release() {
    _speed->Add(*_ball, _speedMult);
    // Aiming waits until now because Carry has moved the ball: the shot has to start from the
    // exit.
    Aim(*_ball);
    _ball->GetNode().GetComponent<Game::IMovement>()->SetEnabled(true);
    _ball->GetNode().SetActive(true);
    _ball->SphereCollider->SetEnabled(true);
    Finish();
}

/// The ball has ended, and is left as any other that has: still, harmless, and on its way to the pool.
void PortalAbility::Abandon() {
    // Carry has to stop before Finish empties _ball, which it would use again after its next wait.
    _carrying.Stop();
    for (const Ref<Node>& effect : GetEffects())
        effect->SetActive(false);
    Finish();
}

void PortalAbility::Finish() {
    // The member is emptied before completion is announced, so whoever hears of it finds no ball
    // held here.
    std::exchange(_ball, nullptr).Unsubscribe(&BallController::OnBeforeDead, this);
    NotifyComplete();
}

} // namespace Combat
