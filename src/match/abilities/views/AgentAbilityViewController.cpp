/*
 * Turns the events of an agent's ability into animation, effects and sound. Awake makes the
 * subscriptions; after that nothing here runs except in answer to an event. Charging drives the
 * ready effects, triggering starts the wind-up, and the shot replaces it with the strike. From the
 * wind-up until the sequence completes, the animator runs on unscaled time.
 */
#include "match/abilities/views/AgentAbilityViewController.h"

#include "match/Effects.h"

namespace Combat {

void AgentAbilityViewController::Awake() {
    _ability->OnCharging.Subscribe(this, &AgentAbilityViewController::OnCharging);
    _ability->OnEmpty.Subscribe(this, [this] { ShowReady(false); });
    _ability->OnTriggered.Subscribe(this, &AgentAbilityViewController::OnTriggered);
    _ability->OnSequenceAnticipation.Subscribe(this, &AgentAbilityViewController::WindUp);
    _ability->OnShoot.Subscribe(this, &AgentAbilityViewController::OnShoot);
    _ability->OnAbandoned.Subscribe(this, [this] { _view->PlayAnimation("Idle"); });
    _ability->OnSequenceComplete.Subscribe(this, [this] { SetAnimationUnscaled(false); });
    _agent->OnSmashed.Subscribe(this, [this] { _abilityReadyFlameFX->SetActive(false); });
    _movement->OnRespawn.Subscribe(this, [this] {
        // Switched off first, so that a flame still burning starts afresh. Being smashed puts the
        // flame out without emptying the meter, so a charge that is still full has to light it
        // again here.
        _abilityReadyFlameFX->SetActive(false);
        _abilityReadyFlameFX->SetActive(_ability->IsReady());
    });
}

void AgentAbilityViewController::OnCharging() {
    // Off before on, so that a full meter restarts effects that were already showing, while one
    // that is not full leaves them dark.
    ShowReady(false);
    if (_ability->IsReady()) {
        ShowReady(true);
        Game::Effects::Play(_chargedSfx);
    }
}

/// Every ability shoots in the very frame of its anticipation, so the wind-up is seen only if it begins here.
void AgentAbilityViewController::OnTriggered() {
    Game::Effects::Restart(*_abilityTriggerFX);
    if (_ability->UsesSlowMotion())
        Game::Effects::Play(_triggerSfx);
    WindUp();
}

void AgentAbilityViewController::WindUp() {
    // Keeps the wind-up and the strike at normal pace while the game is in slow motion.
    SetAnimationUnscaled(true);
    _view->PlayAnimation("UltimateStart");
}

void AgentAbilityViewController::OnShoot() {
    _view->PlayAnimation("UltimateShot");
    if (_shakeSource)
        _shakeSource->GenerateImpulse();
    Game::Effects::Play(_shootSfx);
    Game::Effects::Play(_crowdSfx);
}

void AgentAbilityViewController::ShowReady(bool isReady) {
    _abilityReadyFlameFX->SetActive(isReady);
    // The weapon and its effect are each optional; without them the flame alone shows that the
    // ability is ready.
    if (_view->Weapon && _view->Weapon->AbilityReadyFx)
        _view->Weapon->AbilityReadyFx->SetActive(isReady);
}

void AgentAbilityViewController::SetAnimationUnscaled(bool isUnscaled) {
    if (const Ref<Animator> animator = _view->GetAnimator())
        animator->isUnscaled = isUnscaled;
}

} // namespace Combat
