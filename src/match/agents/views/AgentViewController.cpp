/*
 * Turns what happens to an agent into animation, effects, sound and ragdoll. Running and turning
 * are polled on each update, while swings, strikes, hurts and falls come in as events. Model,
 * weapon and trail arrive later through the setters, so a swing has to cope with having no model
 * yet. The effect spawned by a swing is kept, so that a successful strike can still turn it.
 */
#include "match/agents/views/AgentViewController.h"

#include "engine/tween/Tweens.h"
#include "match/Effects.h"
#include "match/Ground.h"
#include "match/balls/BallController.h"

namespace Game {

namespace {

constexpr int PreloadedEffects = 3;
constexpr int ReactionLayer = 1;
// Compared with a squared length to spare the root; it stands for a speed of about 0.32.
constexpr float RunningSpeedSquared = 0.1f;
constexpr float TurnDegreesPerSecond = 1100;
/// A blast from under the floor lifts the body as well as pushing it.
constexpr float BlastHeight = -1;

} // namespace

void AgentViewController::Awake() {
    // A rally swings, strikes and hurts several at once; their effects are ready before the first serve.
    for (const VfxTemplate* effect : {&_swingFxRight, &_swingFxLeft, &_ballContactVfx, &_hitVfx})
        effect->Preload(PreloadedEffects);
    _agent->OnShootBegin.Subscribe(this, &AgentViewController::OnShootBegin);
    _agent->OnContact.Subscribe(this, &AgentViewController::OnContact);
    _agent->OnDeflectSuccess.Subscribe(this, &AgentViewController::OnDeflectSuccess);
    _agent->OnDamaged.Subscribe(this, &AgentViewController::OnDamaged);
    _agent->OnSmashed.Subscribe(this, &AgentViewController::OnSmashed);
    // Death and a smash end in the same ragdoll. The task is not awaited, so the event's other
    // work goes on meanwhile.
    _agent->OnDead.Subscribe(this, [this](const DeathInfo& info) { ActivateRagdoll(info.Source).Forget(); });
    _movement->OnRespawn.Subscribe(this, [this] { StandUp().Forget(); });
}

void AgentViewController::Update() {
    if (const Ref<Animator> animator = GetAnimator()) {
        const Vec3 velocity = _movement->GetVelocity();
        const float pace = glm::dot(velocity, velocity) > RunningSpeedSquared ? 1 : 0;
        animator->SetFloat("HorizontalSpeed", pace);
        animator->SetFloat("VerticalSpeed", pace);
        animator->SetBool("IsGrounded", true);
        animator->SetBool("IsStrafing", false);
    }
    // A zero direction has no angle to turn to, so the model keeps the facing it had.
    if (!Ground::IsZero(_movement->Direction)) {
        // At 60 frames a second this turns up to about 18 degrees a frame, and a full about-face
        // takes some 0.16 seconds.
        _rotatingModel->SetRotation(Math::RotateTowards(_rotatingModel->GetRotation(), GetFacing(),
                                                        TurnDegreesPerSecond * Time::GetDeltaTime()));
    }
}

void AgentViewController::SetCharacterModel(Content::CharacterModelController& model) {
    if (ActiveModel)
        ActiveModel->GetNode().Destroy();
    ActiveModel = &model;
    model.GetNode().SetLocalScale(Vec3{1});
    model.GetNode().SetParent(_modelParent);
    // The weapon hangs from the model's weapon root, so a new model needs one made afresh from the
    // remembered template.
    if (Weapon && WeaponToSpawn)
        SpawnWeapon(*WeaponToSpawn);
    // Comes last, when a weapon carried over already hangs from the new model.
    ActiveModelChanged();
}

void AgentViewController::SetTrail(const Template& trailTemplate) {
    if (_activeTrail)
        _activeTrail->Destroy();
    _activeTrail = trailTemplate.Instantiate(_trailParent);
}

void AgentViewController::SpawnWeapon(const Template& weaponTemplate) {
    WeaponToSpawn = &weaponTemplate;
    if (!ActiveModel) {
        Log::Error("No active model to spawn weapon on!");
        return;
    }
    if (Weapon) {
        Log::Warning("Spawning a weapon when one already exists, replacing");
        Weapon->GetNode().Destroy();
    }
    Weapon = weaponTemplate.Instantiate(ActiveModel->GetWeaponRoot())->GetComponent<AgentWeaponViewController>();
}

void AgentViewController::OnShootBegin() {
    if (!ActiveModel)
        return;
    // Takes the side for this swing and flips it for the next, so that swings alternate.
    const bool isBackhand = std::exchange(_isBackhandNext, !_isBackhandNext);
    PlayAnimation(isBackhand ? "Swing1" : "Swing2");
    _swingVfx = Effects::Spawn(isBackhand ? _swingFxLeft : _swingFxRight, _agent->GetPosition(), _movement->Direction);
    if (Weapon) {
        // Ends a punch that is still running; else the next would start from a half-changed scale
        // and could leave the weapon the wrong size.
        Tweens::Complete(&Weapon->GetNode());
        Tweens::PunchScale(&Weapon->GetNode(), Vec3{0.1f}, 0.3f, 1).SetEase(Ease::OutBack);
    }
    Effects::Play(_shootSfx);
}

void AgentViewController::OnContact(const ContactInfo& info) {
    const Vec3 outwards = Math::Normalized(info.Target->GetPosition() - _agent->GetPosition());
    const float reach = Math::Lerp(_settings->RadiusRange.min, _settings->RadiusRange.max, info.NormalizedDistance);
    // Placed along the line to the ball at the struck distance, and facing back to the agent. With
    // radii 1 and 3, a distance of 0.5 puts it 2 units out.
    Effects::Spawn(_ballContactVfx, _agent->GetPosition() + outwards * reach, -outwards);
    Effects::Play(_shotSfx.GetOr(_settings->GetShotType(info.NormalizedDistance), nullptr));
}

void AgentViewController::OnDeflectSuccess(const AgentDeflectSuccessInfo& info) {
    // Snaps round at once, where `Update` would take several frames, so that body and swing effect
    // point the same way at the strike.
    _rotatingModel->SetRotation(GetFacing());
    if (_swingVfx)
        _swingVfx->GetNode().SetRotation(GetFacing());
    if (_normalSlowMotion)
        _normalSlowMotion->Play();
    if (info.ShotType == ShotType::Perfect)
        ShowPerfectShot();
}

void AgentViewController::ShowPerfectShot() {
    PlayAnimation("SwingSpin");
    const auto [inner, outer] = _agent->GetRadiusRange();
    // Sized from the agent's present ring, so the flash ends at the perfect band's outer edge even
    // after the model has grown.
    Effects::SetGroundRadius(*_perfectDeflectExtraVfx, Math::Lerp(inner, outer, _settings->perfectDistance));
    _perfectDeflectExtraVfx->SetRotation(GetFacing());
    Effects::Restart(*_perfectDeflectExtraVfx);
}

void AgentViewController::OnDamaged(const DamageInfo& info) {
    PlayAnimation("hitReact", ReactionLayer);
    // A perfect hit restarts the one effect kept for it, while other hits play theirs at the hit
    // point.
    if (info.DamageType == DamageType::Perfect)
        Effects::Restart(*_perfectDamageVfx);
    else
        _hitVfx.Play(_hitSpawnPoint->GetPosition());
    Effects::Play(_hurtSfx);
}

void AgentViewController::OnSmashed(const SmashInfo& info) {
    ActivateRagdoll(info.Source).Forget();
    Effects::Play(_smashSfx);
}

Task<> AgentViewController::ActivateRagdoll(Ref<Node> source) {
    // Read before the wait, as the source may be gone by the time the ragdoll is ready. Without a
    // source the blast comes from beneath the agent itself and mostly lifts it.
    const Vec3 origin = source ? source->GetPosition() : _agent->GetPosition();
    _shadowVisual->SetActive(false);
    // The push has to wait for this, so that it meets a body already switched to ragdoll.
    co_await _ragdoll->ToggleRagdoll(true);
    _ragdoll->AddExplosionForce({origin.x, BlastHeight, origin.z}, _ragdollForce, _ragdollRadius);
}

Task<> AgentViewController::StandUp() {
    _rotatingModel->SetRotation(GetFacing());
    // Else the trail would draw a line from where it fell.
    Effects::Restart(*_trailParent);
    co_await _ragdoll->ToggleRagdoll(false);
    // `ActivateRagdoll` hid the shadow; it returns once the ragdoll is off.
    _shadowVisual->SetActive(true);
    PlayAnimation("Dropdown", ReactionLayer);
}

} // namespace Game
