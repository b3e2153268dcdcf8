/*
 * Surrounds the agent with a vortex that answers balls automatically for a limited time of play.
 * OnExecute applies the automatic shot type, the stat modifiers and the effect, then starts Whirl,
 * which waits out the transformation, makes the agent unhittable and spins in two stretches, the
 * second with Flicker as a warning. DieDown takes back what OnExecute and Whirl applied, both at
 * the normal end and when the agent dies.
 */
#include "match/abilities/kinds/SmashVortexAbility.h"

#include "match/Effects.h"

namespace Combat {

namespace {

constexpr float WarningSeconds = 1.2f;
constexpr std::string_view SpinState = "SwordSpin";

} // namespace

void SmashVortexAbility::SetTargeting(const AbilityTargeting& targeting) {
    AbilityController::SetTargeting(targeting);
    CanPlay = targeting.canPlay;
}

void SmashVortexAbility::OnInitialized() {
    *_movementModifier = {_agentSettings->MovementSpeedMultiplierStat, _speedMultiplier, StatModifierType::PercentMult};
    *_cooldownModifier = {_agentSettings->ShootCooldownMultiplierStat, 0, StatModifierType::PercentMult};
    if (!CanPlay)
        LogMissingCallback("CanPlay");
}

void SmashVortexAbility::OnDead() {
    // Without an active vortex there is nothing to take back, and DieDown would still play the
    // closing sound.
    if (IsActive)
        DieDown();
}

void SmashVortexAbility::OnExecute(BallController& ball) {
    TakeOver(ball);
    _shootInput->AutoShotType = Game::ShotType::Good;
    _agent->StatProvider.AddStatModifier(_movementModifier);
    _agent->StatProvider.AddStatModifier(_cooldownModifier);
    _vortexVFX = Game::Effects::Attach(_vortexVFXTemplate, _agent->GetNode());
    Game::Effects::Play(_vortexStartAudio);
    StartRoutine(Whirl());
    NotifyShoot(ball);
}

Routine SmashVortexAbility::Whirl() {
    co_await Wait::RealSeconds(TransformationSeconds);
    NotifyIntroComplete();
    SetHittable(false);

    // With _vortexTime at 5 this spins for 3.8 seconds and the flickering stretch for 1.2. With a
    // time of 1, this gets -0.2 and returns at once, and the second stretch is cut to 1, so the
    // total still holds.
    co_await SpinFor(_vortexTime - WarningSeconds);
    StartRoutine(Flicker());
    co_await SpinFor(std::min(_vortexTime, WarningSeconds));

    DieDown();
    NotifyComplete();
}

Routine SmashVortexAbility::SpinFor(float seconds) {
    while (seconds > 0) {
        const bool isInPlay = CanPlay();
        // The loop sound also stops while game time stands still, even if CanPlay still says yes.
        SetHowling(isInPlay && Time::GetDeltaTime() > 0);
        // Time is used up only while CanPlay holds; otherwise the routine idles frame by frame and
        // the vortex keeps what it had left.
        if (isInPlay) {
            seconds -= Time::GetDeltaTime();
            KeepSpinning();
        }
        co_await Wait::NextFrame();
    }
}

Routine SmashVortexAbility::Flicker() {
    while (_vortexVFX) {
        _vortexVFX->GetNode().SetActive(false);
        co_await Wait::Seconds(0.15f);
        _vortexVFX->GetNode().SetActive(true);
        co_await Wait::Seconds(0.2f);
    }
}

void SmashVortexAbility::KeepSpinning() const {
    // Played only when another state has taken over, since calling this every frame would
    // otherwise keep restarting the spin.
    if (const Ref<Animator> animator = _view->GetAnimator(); animator && animator->GetState() != SpinState)
        animator->Play(SpinState);
}

void SmashVortexAbility::SetHowling(bool isHowling) {
    // The exchange stores the new value and yields the old one, so a repeated call changes nothing
    // and SpinFor can call this every frame without restarting the sound.
    if (std::exchange(_isHowling, isHowling) == isHowling || !_vortexLoopAudio)
        return;
    if (isHowling)
        _vortexLoopAudio->Play();
    else
        _vortexLoopAudio->Stop();
}

void SmashVortexAbility::DieDown() {
    StopAllRoutines();
    Game::Effects::Detach(_vortexVFX);
    SetHowling(false);
    Game::Effects::Play(_vortexEndAudio);
    _shootInput->AutoShotType.reset();
    _agent->StatProvider.RemoveStatModifier(_movementModifier);
    _agent->StatProvider.RemoveStatModifier(_cooldownModifier);
    SetHittable(true);
}

} // namespace Combat
