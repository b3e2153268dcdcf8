/*
 * Makes the agent unhittable for a time and swaps its materials and aura to show it. `OnExecute`
 * returns the ball at once and leaves the rest to `Haunt`, which goes through the intro, the main
 * spell and a warning before it turns the agent solid. The aura doubles as the mark that the ghost
 * look is on, which `RestoreVisuals` relies on.
 */
#include "match/abilities/kinds/GhostFormAbility.h"

#include "match/Effects.h"

namespace Combat {

namespace {

constexpr float WarningSeconds = 1;

} // namespace

void GhostFormAbility::SetTargeting(const AbilityTargeting& targeting) {
    AbilityController::SetTargeting(targeting);
    CanPlay = targeting.canPlay;
}

void GhostFormAbility::OnInitialized() {
    for (const Ref<Node>& effect : {_ghostVFXPlayer, _ghostVFXEnemy, _endAnticipationVFX})
        effect->SetActive(false);
    if (!CanPlay)
        LogMissingCallback("CanPlay");
}

void GhostFormAbility::OnExecute(BallController& ball) {
    TakeOver(ball);
    Aim(ball);
    StartRoutine(Haunt());
    NotifyShoot(ball);
}

/// Hits are turned off anew in every frame, since a serve turns them on.
Routine GhostFormAbility::Haunt() {
    DressAsGhost();
    co_await Wait::RealSeconds(TransformationSeconds);
    // The owner turns hits on in answer to this, and the loop below turns them off again straight
    // away.
    NotifyIntroComplete();

    // With 5 seconds in all, 4 are spent here, and they count down only while `CanPlay` holds. The
    // last one, the warning, runs down regardless.
    for (float left = _ghostFormTime - WarningSeconds; left > 0;) {
        SetHittable(false);
        if (CanPlay())
            left -= Time::GetDeltaTime();
        co_await Wait::NextFrame();
    }

    Game::Effects::Restart(*_endAnticipationVFX);
    for (float left = WarningSeconds; left > 0;) {
        SetHittable(false);
        left -= Time::GetDeltaTime();
        co_await Wait::NextFrame();
    }

    BecomeSolid();
    RestoreVisuals();
    NotifyComplete();
}

void GhostFormAbility::DressAsGhost() {
    Game::Effects::Play(_ghostAudio);
    GetAura().SetActive(true);
    if (!_view->ActiveModel)
        return;
    for (const auto& renderer : _view->ActiveModel->GetNode().GetComponentsInChildren<ModelRenderer>()) {
        // Keeps the first material found, so that a ghost material is not stored as the model's
        // own.
        if (!_ownMaterials.Contains(renderer))
            _ownMaterials.Set(renderer, renderer->material);
        renderer->material = IsPlayer() ? _ghostMaterialPlayer : _ghostMaterialEnemy;
    }
}

void GhostFormAbility::RestoreVisuals() {
    // The aura is off if the agent died before firing, or if its look has been restored already,
    // so the sound is not played again.
    if (!GetAura().IsActive())
        return;
    Game::Effects::Play(_turnBackNormalAudio);
    GetAura().SetActive(false);
    for (const auto& [renderer, material] : std::exchange(_ownMaterials, {})) {
        if (renderer)
            renderer->material = material;
    }
}

/// A ball only hits as it comes into touch, so one that is circling inside the ghost has to meet it afresh.
void GhostFormAbility::BecomeSolid() {
    // Comes first, so that the contact renewed below finds the agent hittable.
    SetHittable(true);
    if (Collider& body = *_agent->HitCollider; body.IsEnabled()) {
        body.SetEnabled(false);
        body.SetEnabled(true);
    }
}

} // namespace Combat
