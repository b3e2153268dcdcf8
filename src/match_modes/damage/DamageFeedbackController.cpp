/*
 * Answers damage and death with a colour flash, sounds, effects, shakes and a wobble of the model.
 * Start subscribes to both events and finds the renderers to colour. Feedback for hits is limited
 * by a cooldown; death ignores it and first ends what a hit left running.
 */
#include "match_modes/damage/DamageFeedbackController.h"

#include "match/Effects.h"
#include "match/IDamageable.h"

namespace Kto::ActionGame {

using Game::Effects::Play;

void DamageFeedbackController::Start() {
    Game::IDamageable& damageable = *GetNode().GetComponent<Game::IDamageable>();
    damageable.OnDamaged.Subscribe(this, &DamageFeedbackController::OnDamaged);
    damageable.OnDead.Subscribe(this, &DamageFeedbackController::OnDead);

    // Used until the view reports another model. Without a view this provider is kept for good.
    _rendererProvider = GetNode().GetComponentInChildren<Content::IRendererProvider>();
    _view = GetNode().GetComponent<Game::BaseAgentViewController>();
    // A new model has renderers of its own, so the flash has to move over to them.
    if (_view)
        _view->OnActiveModelChanged.Subscribe(this, [this] { _rendererProvider = _view->ActiveModel; });
}

void DamageFeedbackController::OnDamaged() {
    // With a cooldown of 0.2 s, a hit at 10.0 silences those before 10.2. Silenced hits return
    // before the end is set, so they do not prolong it.
    if (Time::GetTime() < _cooldownEnd)
        return;
    _cooldownEnd = Time::GetTime() + _cooldownBeforeFeedback;

    HitFlash();
    Play(_hitAudioData);
    Play(_hitFeedback);
    _hitVfx.Play(_hitPoint ? _hitPoint->GetPosition() : GetNode().GetPosition());
    if (_view)
        Wobble();
    if (_hitShake)
        _hitShake->Shake();
}

void DamageFeedbackController::OnDead() {
    Play(_deadFeedback);
    if (_deathShake)
        _deathShake->Shake();
    // A flash from the last hit would otherwise go on fading after death.
    ResetHitFlash();
    // Brings a wobble still under way to its end instead of leaving it running.
    if (_view)
        Tweens::Complete(_view->RootModel);
    Play(_deadAudioData);
    _deathVfx.Play(GetNode().GetPosition());
}

void DamageFeedbackController::HitFlash() {
    // Two fades at once would both write the same colours.
    _flash.Kill();
    // Shows full strength at once, without waiting for the tween's first step.
    ApplyFlash(1);
    _flash = Tweens::Between(this, 1.0f, 0, _hitColorDuration, [this](float strength) { ApplyFlash(strength); });
    _flash.SetEase(_hitEase);
}

void DamageFeedbackController::ResetHitFlash() {
    _flash.Kill();
    ApplyFlash(0);
}

void DamageFeedbackController::ApplyFlash(float strength) const {
    if (!_rendererProvider)
        return;
    Color color = _hitColor;
    // Only the alpha fades: a hit colour with alpha 0.8 has 0.4 at strength 0.5, and its red,
    // green and blue stay as they are.
    color.a *= strength;
    for (const Ref<ModelRenderer>& renderer : _rendererProvider->GetRenderers())
        (_emissionEnabled ? renderer->emission : renderer->flash) = color;
}

void DamageFeedbackController::Wobble() const {
    const Ref<Node>& model = _view->RootModel;
    const Vec3 strength{_scaleStrength};
    // Completes the former wobble first, so that the new one does not start from a scale caught in
    // mid-swing.
    Tweens::Complete(model);
    const Tween wobble = _scaleMode == ScaleMode::Punch
                             ? Tweens::PunchScale(model, strength, _scaleDuration, _scaleVibrato)
                             : Tweens::ShakeScale(model, strength, _scaleDuration, {.vibrato = _scaleVibrato});
    wobble.SetEase(_scaleEase);
}

} // namespace Kto::ActionGame
