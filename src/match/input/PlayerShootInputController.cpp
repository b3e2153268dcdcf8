/*
 * A lifted finger, or a ball in the automatic shot's band, starts a routine that strikes balls for
 * the shoot time and then waits out the cooldown. Both triggers look at the handle of that
 * routine, so neither starts a swing while another runs. A ball is struck at most once a swing,
 * and only if it passes the target checks and measures within the ring. Damage stops the routine
 * wherever it is, its cooldown included.
 */
#include "match/input/PlayerShootInputController.h"

#include "core/toolbox/collections/CollectionPools.h"
#include "engine/input/Input.h"
#include "match/input/Projectors.h"
#include "match/input/Release.h"

namespace Game {

namespace {

constexpr FloatRange WholeRing{0, 1};

bool Contains(const IBallManager::Balls& balls, const BallController& ball) {
    return std::ranges::find(balls, &ball, &Ref<BallController>::Get) != balls.end();
}

} // namespace

void PlayerShootInputController::Awake() {
    IAgentShootInput::Awake();
    RestDuringAbilities();
    _agent->OnDamaged.Subscribe(this, &PlayerShootInputController::OnDamaged);
}

void PlayerShootInputController::OnEnable() {
    // Without this, a movement kept from before a disable could aim the next swing.
    _fingerVelocity = {};
    System<Input>().OnFingerUpdate.Subscribe(this, &PlayerShootInputController::OnFingerUpdate);
    System<Input>().OnFingerUp.Subscribe(this, &PlayerShootInputController::OnFingerUp);
}

void PlayerShootInputController::OnDisable() {
    System<Input>().OnFingerUpdate.Unsubscribe(this);
    System<Input>().OnFingerUp.Unsubscribe(this);
    // A ball barred by SetTargetHitEnabled stays barred only until the input is disabled.
    _hitFilter.clear();
}

void PlayerShootInputController::Update() {
    if (!AutoShotType || IsSwinging())
        return;
    const FloatRange band = _settings->GetNormalizedRangeByShotType(*AutoShotType);
    const auto isInBand = [&](const Ref<BallController>& ball) { return MeasureWithin(*ball, band).has_value(); };
    // An automatic swing has no direction and does not raise Shoot.
    if (std::ranges::any_of(_ballManager->GetActiveBalls(), isInBand))
        _swing = StartRoutine(ProcessShoot({}));
}

float PlayerShootInputController::GetNormalizedDistance(const BallController& ball) const {
    return _inputData->UseScreenSpace ? ScreenSpaceProjector{}.GetNormalizedDistance(*_agent, ball)
                                      : WorldProjector{}.GetNormalizedDistance(*_agent, ball);
}

void PlayerShootInputController::SetTargetHitEnabled(BallController& target, bool value) {
    // Erasing first keeps one entry a ball, so a single enabling undoes repeated disablings.
    std::erase(_hitFilter, Ref{&target});
    if (!value)
        _hitFilter.emplace_back(&target);
}

void PlayerShootInputController::OnFingerUpdate(const Finger& finger) {
    // The release itself is skipped, so OnFingerUp aims by the last movement of a finger still
    // held down.
    if (!finger.isReleased)
        _fingerVelocity = finger.GetDelta();
}

void PlayerShootInputController::OnFingerUp(const Finger& finger) {
    if (IsSwinging() || !IsStroke(finger))
        return;
    _swing = StartRoutine(ProcessShoot(_inputData->GetSwipeDirection(_fingerVelocity, _gameConfigs.Get())));
    Shoot.Raise({static_cast<int>(System<Input>().GetFingers().size())});
}

void PlayerShootInputController::OnDamaged(const DamageInfo& info) {
    _swing.Stop();
    if (info.HitCooldown > 0)
        RestFor(info.HitCooldown);
}

Routine PlayerShootInputController::ProcessShoot(std::optional<Vec3> direction) {
    _agent->BeginShoot();
    _deflectedBuffer.clear();
    // Time is taken off after the strike, so even a very short swing checks the ring once. With
    // 0.1 seconds and frames of 0.04, it strikes with 0.1, 0.06 and 0.02 left: three times.
    for (float timeLeft = _inputData->ShootTime; timeLeft > 0 && _agent->IsActive();) {
        StrikeBallsInRing(direction);
        timeLeft -= Time::GetDeltaTime();
        co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(_agent->GetShootCooldown());
}

void PlayerShootInputController::StrikeBallsInRing(std::optional<Vec3> direction) {
    for (const Ref<BallController>& ball : ListPool::Get(_ballManager->GetActiveBalls())) {
        const std::optional<float> distance = MeasureWithin(*ball, WholeRing);
        if (!distance || Contains(_deflectedBuffer, *ball))
            continue;
        // Noted before the ability is tried, so a ball that triggers one is also skipped for the
        // rest of the swing.
        _deflectedBuffer.push_back(ball);
        if (!TryTriggerAbility(*ball))
            _agent->ValidateDeflection(*ball, *distance, direction);
    }
}

bool PlayerShootInputController::IsValidTarget(const BallController& ball) const {
    return ball.CanBeStruck() && !IsOwnShotLeaving(ball) && !Contains(_hitFilter, ball);
}

std::optional<float> PlayerShootInputController::MeasureWithin(BallController& ball, FloatRange band) const {
    if (!IsValidTarget(ball))
        return {};
    const float distance = GetNormalizedDistance(ball);
    return distance >= band.min && distance <= band.max ? std::optional{distance} : std::nullopt;
}

} // namespace Game
