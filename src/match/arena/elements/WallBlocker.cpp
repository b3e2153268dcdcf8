/*
 * Answers a ball's touch by destroying the wall or by reflecting the ball and taking its attack
 * off the hit points. Destroying switches off the node, breaking only the collider, and OnRespawn
 * tells the two apart by that.
 */
#include "match/arena/elements/WallBlocker.h"

#include "core/audio/AudioData.h"
#include "engine/tween/Tweens.h"
#include "match/Ground.h"
#include "match/balls/BallController.h"

namespace Game {

void WallBlocker::Awake() {
    if (!_viewRoot)
        _viewRoot = Ref{&GetNode()};
    _wallCollider->OnTriggerEnter.Subscribe(this, &WallBlocker::OnTouch);
}

void WallBlocker::Initialize(float startHp) {
    // MaxHp changes too, so later respawns bring back this amount.
    MaxHp = _hp = startHp;
    GetNode().SetActive(true);
    _wallCollider->SetEnabled(true);
}

void WallBlocker::OnRespawn() {
    if (!_respawnEachRound)
        return;
    // A broken wall's node is still active, so it is not restored here, though OnRespawned is
    // raised for it all the same.
    if (!GetNode().IsActiveInHierarchy())
        Initialize(MaxHp);
    OnRespawned.Raise();
}

void WallBlocker::Damage(float damagePoints) {
    // With 10 points left, a hit of 15 takes 10, and 10 is what OnDamaged reports.
    const float taken = std::min(damagePoints, _hp);
    _hp -= taken;
    OnDamaged.Raise({.DamagePoints = taken});
    // Even with _ignoreDamage the points run down to 0; the flag only keeps the collider on.
    if (_hp <= 0 && !_ignoreDamage)
        _wallCollider->SetEnabled(false);
}

void WallBlocker::DestroyWall(Vec3 ballDirection) {
    if (const Ref<VfxController> debris = _wallDestroyedFX.Play(GetNode().GetPosition()))
        debris->GetNode().SetRotation(Math::LookRotation(ballDirection));
    GetNode().SetActive(false);
}

void WallBlocker::OnTouch(Collider& other) {
    const Ref<BallController> ball = other.GetNode().GetComponent<BallController>();
    if (!ball)
        return;
    if (ball->IsAbilityShot && _abilityBallsDestroyWall)
        DestroyWall(ball->GetDirection());
    else
        Reflect(*ball);
}

void WallBlocker::Reflect(BallController& ball) {
    // Reflection is the same for either sign of the normal, so both faces turn a ball back.
    ball.SetDirection(Ground::Flatten(glm::reflect(ball.GetDirection(), GetNode().GetForward())));
    ball.SetStat(_ballSettings->SeekMultiplierStat, 1);
    Damage(ball.GetAttack());
    PlayBallBounce();
}

void WallBlocker::PlayBallBounce() const {
    if (_punchRotationIntensity == 0 || _punchRotationDuration == 0)
        return;
    Tweens::Complete(_viewRoot);
    Tweens::PunchRotation(_viewRoot, {_punchRotationIntensity, 0, 0}, _punchRotationDuration).SetEase(Ease::OutBack);
    if (_wallBounceAudio)
        _wallBounceAudio->Play();
}

} // namespace Game
