/*
 * Plays the dummy's animation, sound and effects in answer to four events of the AgentController
 * on the same node. Awake must run first: it hands the model and weapon to the base class and
 * fetches `_agent`, which the deflect and death handlers read for a position. A death starts a
 * coroutine that turns the body into a ragdoll and then pushes it.
 */
#include "menu/tutorial/arena/TutorialAgentViewController.h"

#include "engine/tween/Tweens.h"
#include "match/Effects.h"
#include "match/balls/BallController.h"

namespace Main {

void TutorialAgentViewController::Awake() {
    ActiveModel = model;
    Weapon = weapon;
    // The scene cannot reach into the model's hand: the hammer is put there now.
    if (const Ref<Node>& hand = model->GetWeaponRoot())
        weapon->GetNode().SetParent(hand);
    _agent = GetNode().GetComponent<Game::AgentController>();
    _agent->OnShootBegin.Subscribe(this, &TutorialAgentViewController::OnShootBegin);
    _agent->OnDead.Subscribe(this, &TutorialAgentViewController::OnDead);
    _agent->OnDeflectSuccess.Subscribe(this, &TutorialAgentViewController::OnDeflectSuccess);
    _agent->OnDamaged.Subscribe(this, &TutorialAgentViewController::OnDamaged);
}

void TutorialAgentViewController::OnShootBegin() {
    if (const Ref<Animator> animator = GetAnimator())
        animator->Play("SwordSpin", 0, 0);
    if (Weapon) {
        const Ref<Node> weaponNode = &Weapon->GetNode();
        // Ends a punch still running from an earlier swing, so that the new one starts from the
        // weapon's full scale and quick swings don't add up.
        Tweens::Complete(weaponNode);
        Tweens::PunchScale(weaponNode, Vec3{0.1f}, 0.3f, 1, 1).SetEase(Ease::OutBack);
    }
    Game::Effects::Restart(*slashVfx);
    Game::Effects::Play(shootSfx);
}

void TutorialAgentViewController::OnDead(const Game::DeathInfo& info) {
    Fall(info.Source).Forget();
}

Task<> TutorialAgentViewController::Fall(Ref<Node> source) {
    // Without a source the push starts at the dummy's own position. Its height is dropped below: a
    // source at (2, 5, 3) pushes from (2, 0, 3).
    const Vec3 origin = source ? source->GetPosition() : _agent->GetPosition();
    co_await ragdoll->ToggleRagdoll(true);
    ragdoll->AddExplosionForce({origin.x, 0, origin.z}, ragdollForce, ragdollRadius);
}

// The flash stays where the ball was met, rather than following the dummy.
void TutorialAgentViewController::OnDeflectSuccess(const Game::AgentDeflectSuccessInfo& info) {
    deflectedVfx->SetParent(nullptr, Keep::WorldPose);
    deflectedVfx->SetPosition(_agent->GetPosition());
    // Without a target the flash keeps the rotation it had.
    if (info.Target)
        deflectedVfx->LookAt(info.Target->GetPosition());
    Game::Effects::Restart(*deflectedVfx);
}

void TutorialAgentViewController::OnDamaged(const Game::DamageInfo& info) {
    if (const Ref<Animator> animator = GetAnimator())
        animator->Play("hitReact", 0, 0);
    if (info.DamageType == Game::DamageType::Perfect)
        Game::Effects::Restart(*perfectDeflectStar);
    else
        hitVfx.Play(hitSpawnPoint->GetPosition());
}

} // namespace Main
