/*
 * Keeps a wall's health and turns the ball back. A ball arrives at Meet through the trigger or
 * from BoundsBounce, and Meet reflects it, restores its seeking and takes its attack from the
 * wall. Once reflected it flies against the forward axis, so a second report of the same contact
 * is ignored.
 */
#include "match/modes/wall_smash/WallController.h"

#include "match/Ground.h"
#include "match/balls/BallController.h"
#include "match/modes/wall_smash/WallViewController.h"

namespace Game::WallSmash {

namespace {

/// Below this, a ball counts as meeting the wall head-on.
constexpr float HeadOnDegrees = 0.01f;

float GetDegreesBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the cosine slightly past 1, for which acos would give NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

} // namespace

void WallController::Awake() {
    _wallCollider->OnTriggerEnter.Subscribe(this, &WallController::OnTouch);
}

void WallController::Initialize(float startHp, std::optional<Color> color) {
    MaxHp = _hp = startHp;
    _hasFallen = false;
    _wallCollider->SetEnabled(true);
    if (color && _wallViewController)
        _wallViewController->UpdateColor(*color);
    OnInitialized.Raise();
}

void WallController::Damage(float damagePoints) {
    if (_hasFallen)
        return;
    // Listeners hear what was really lost: 50 points against 30 health are reported as 30.
    const float taken = _hp - damagePoints < 0 ? _hp : damagePoints;
    _hp -= taken;
    OnDamaged.Raise({.DamagePoints = taken});
    if (_hp <= 0) {
        // Set before OnDestroyed is raised, so a handler that calls Damage again is turned away.
        _hasFallen = true;
        _wallCollider->SetEnabled(false);
        OnDestroyed.Raise();
    }
}

void WallController::OnTouch(Collider& other) {
    if (const Ref<BallController> ball = other.GetNode().GetComponent<BallController>())
        Meet(*ball);
}

void WallController::Meet(BallController& ball) {
    // One on its way back out, turned already by the box's edge, would be sent through.
    if (ball.HasEnded() || _hasFallen || glm::dot(ball.GetDirection(), GetNode().GetForward()) < 0)
        return;
    Reflect(ball);
    ball.SetStat(_ballSettings->SeekMultiplierStat, 1);
    Damage(ball.GetAttack());
    ball.OnTurnedBack.Raise();
}

float WallController::GetFrontFace(const BallController& ball) const {
    // With centre 0, depth 2 and radius 0.5 this gives -1.5, where the ball's edge just touches
    // the near face.
    return _wallCollider->center.z - _wallCollider->size.z / 2 - ball.GetRadius();
}

void WallController::Reflect(BallController& ball) const {
    const Vec3 forward = GetNode().GetForward();
    Vec3 direction = ball.GetDirection();
    // Straight back would be the same rally for ever.
    if (GetDegreesBetween(direction, forward) < HeadOnDegrees) {
        const float angle = Random::Shared().Range(_settings->RandomDirectionAngle);
        const float side = Random::Shared().Value() > 0.5f ? 1.0f : -1.0f;
        direction = Math::AngleAxis(side * angle, Axis::Up) * direction;
    }
    // Flips the part along forward and keeps the rest: (0.6, 0, 0.8) against forward (0, 0, 1)
    // becomes (0.6, 0, -0.8).
    const Vec3 reflected = direction - 2 * glm::dot(direction, forward) * forward;
    ball.SetDirection(Ground::Flatten(reflected));
}

} // namespace Game::WallSmash
