/*
 * Swells the agent to a multiple of its size and keeps it so until something hits it. OnExecute
 * switches off its hit reactions, shoots the ball and starts Grow; from then on, balls it deflects
 * get the same attack bonus and trail as the first. OnHit undoes this in order: the subscriptions
 * go, the ball is sent back, Grow is stopped, Shrink restores size and animation speed, and the
 * agent can be hurt again a frame later.
 */
#include "match/abilities/kinds/GiantAbility.h"

#include "engine/tween/Tweens.h"
#include "match/Effects.h"
#include "match/abilities/AgentAbilityController.h"

namespace Combat {

namespace {

constexpr float GrowSeconds = 0.2f;
/// Big things move slowly.
constexpr float GiantAnimationSpeed = 0.5f;

} // namespace

void GiantAbility::OnInitialized() {
    _bonuses = Make<ShotBonuses>(_agent, MakeAttackBonus(_extraPerfectAttackMultiplier), _trailTemplate);
}

void GiantAbility::OnDestroy() {
    if (_bonuses)
        _bonuses->RemoveAll();
}

void GiantAbility::OnExecute(BallController& ball) {
    _agent->OnDeflectSuccess.Subscribe(
        this, [this](const Game::AgentDeflectSuccessInfo& info) { _bonuses->Add(*info.Target); });
    _agent->OnHit.Subscribe(this, &GiantAbility::OnHit);
    _agent->HitReactEnabled = false;
    _agent->CanGetSmashed = false;

    TakeOver(ball);
    Aim(ball);
    _bonuses->Add(ball);
    _growing = StartRoutine(Grow(&ball));
    NotifyShoot(ball);
}

Routine GiantAbility::Grow(Ref<BallController> ball) {
    Game::Effects::Play(_growAudio);
    _growFX.Play(_agent->GetPosition());
    _auraFX->SetActive(true);
    Tweens::Complete(_view->RootModel);
    Tweens::Scale(_view->RootModel, _scaleMultiplier, GrowSeconds).SetEase(Ease::InBounce).SetUnscaled();
    co_await Wait::RealSeconds(TransformationSeconds);

    SetAnimationSpeed(GiantAnimationSpeed);
    NotifyIntroComplete();
    StartRoutine(LetPass(ball));
}

void GiantAbility::OnHit(const Game::HitInfo& info) {
    _agent->OnDeflectSuccess.Unsubscribe(this);
    _agent->OnHit.Unsubscribe(this);
    // The source can be null or something other than a ball: a penalty from
    // AgentController::GetPenalty names the agent's own node. Nothing is sent back then, but the
    // giant still shrinks.
    if (const auto ball = info.Source ? info.Source->GetComponent<BallController>() : nullptr)
        Deflect(*ball, Game::ShotType::Good, false);

    // A hit during the transformation finds Grow still waiting. Left running, it would slow the
    // animation and report the intro after the shrinking had begun.
    _growing.Stop();
    Shrink();
    StartRoutine(BecomeVulnerable());
    NotifyComplete();
}

void GiantAbility::Shrink() {
    Tweens::Complete(_view->RootModel);
    const Tween shrinking =
        Tweens::Scale(_view->RootModel, 1, _resizeDownDuration).SetEase(Ease::OutBounce).SetUnscaled();
    if (Owner->UsesSlowMotion()) {
        _enterHitSlowMotion.Play();
        shrinking.OnComplete(_agent, [exit = _exitHitSlowMotion] { exit.Play(); });
    }

    Game::Effects::Play(_resizeAudio);
    _resizeFX.Play(_agent->GetPosition());
    _auraFX->SetActive(false);
    _view->PlayAnimation("hitReact");
    SetAnimationSpeed(1);
}

/// Not before the hit that ended it has been dealt with.
Routine GiantAbility::BecomeVulnerable() {
    // AgentController::Hit raises OnHit before it reads HitReactEnabled, so setting the flag
    // within the event would let this same hit do its damage.
    co_await Wait::NextFrame();
    _agent->HitReactEnabled = true;
    _agent->CanGetSmashed = true;
}

void GiantAbility::SetAnimationSpeed(float speed) const {
    if (const Ref<Animator> animator = _view->GetAnimator())
        animator->speed = speed;
}

} // namespace Combat
