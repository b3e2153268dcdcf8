/*
 * Swings for the computer by drawing a result instead of timing a key press. Update waits out the
 * cooldown, collects the balls in reach, begins one swing and passes each ball to Strike. There an
 * ability may take the ball; otherwise the aim comes from AiShootTargetManager and a normalized
 * distance stands for the timing, which ValidateDeflection turns into a stroke. Skill shapes the
 * distance, the chance of a miss and the aim.
 */
#include "match/ai/AiShootInputController.h"

namespace Game {

namespace {

/// Keeps a drawn distance clear of the edge between two bands.
constexpr float Margin = 0.01f;
/// Below this skill, strokes are also pulled towards being late.
constexpr float ClumsySkill = 0.5f;

bool Roll(float chance) {
    return Random::Shared().Value() <= chance;
}

} // namespace

void AiShootInputController::Awake() {
    IAgentShootInput::Awake();
    RestDuringAbilities();
    _agent->OnDamaged.Subscribe(this, [this] { RestFor(_agentSettings->InputCooldownOnHit); });
}

void AiShootInputController::Update() {
    // Runs on below zero while no ball is near, so the first one to come into reach is answered in
    // that same frame.
    _cooldown -= Time::GetDeltaTime();
    if (_cooldown > 0)
        return;

    _targetsInRange.clear();
    std::ranges::copy_if(_ballManager->GetActiveBalls(), std::back_inserter(_targetsInRange),
                         [this](const Ref<BallController>& ball) { return IsInReach(*ball); });
    if (_targetsInRange.empty())
        return;

    _agent->BeginShoot();
    for (const Ref<BallController>& ball : _targetsInRange) {
        // Asked again for each ball, because the swing or an earlier stroke may have changed
        // either answer since the list was made.
        if (_agent->IsActive() && ball->CanBeStruck())
            Strike(*ball);
    }
    // If the swing led to this component being disabled, OnDisable has already cleared the
    // cooldown, and setting it here would delay the first swing after it is enabled again.
    _cooldown = IsEnabled() ? _agent->GetShootCooldown() * _settings->ShootCooldownMultiplier : 0;
}

bool AiShootInputController::IsInReach(const BallController& ball) const {
    return ball.CanBeStruck() && !IsOwnShotLeaving(ball) &&
           _agent->GetFlattenDistance(ball) < _agent->GetRadiusRange().max;
}

void AiShootInputController::Strike(BallController& ball) {
    if ((ball.IsAbilityShot && ball.TargetAgentId != _agent->GetId()) || TryTriggerAbility(ball))
        return;
    const Vec3 direction = _aim->GetDirection(ball, _agent->GetPosition(), GetSkill());
    // A miss only skips the deflection: the swing has begun by now, and Update still starts the
    // full cooldown.
    if (const std::optional<float> distance = TryGetNormalizedDistance(ball))
        _agent->ValidateDeflection(ball, *distance, direction);
}

std::optional<float> AiShootInputController::TryGetNormalizedDistance(const BallController& ball) const {
    if (AutoShotType)
        return _agentSettings->GetNormalizedRangeByShotType(*AutoShotType).min;
    // A ball that is after someone else gets its true place in the ring and can't be missed. With
    // a ring from 1 to 3, a ball 2 away gives 0.5.
    if (ball.TargetAgentId != _agent->GetId()) {
        const auto [inner, outer] = _agent->GetRadiusRange();
        return Math::InverseLerp(inner, outer, glm::distance(_agent->GetPosition(), ball.GetPosition()));
    }
    const float distance = DrawDistance(ball);
    return RollMiss(ball) && MissEnabled ? std::nullopt : std::optional{distance};
}

float AiShootInputController::DrawDistance(const BallController& ball) const {
    const float skill = GetSkill();
    if (ball.LastDeflectInfo.ServeType == ServeType::Insane && Roll(_settings->LateAfterInsaneServeChance.At(skill)))
        return 0;

    const float nearestGood = _agentSettings->GetNormalizedRangeByShotType(ShotType::Good).min;
    if (skill < _settings->NormalShotSkillThreshold && Random::Shared().Value() < _settings->NormalShotChance)
        return nearestGood;

    // Skill narrows the range from its far end. With a perfectDistance of 0.4, skill 0.75 gives
    // 0.8 and skill 1 gives 0.4, while anything up to 0.625 is capped at 1.
    const float farthest = Math::Clamp01(Math::Lerp(2.0f, _agentSettings->perfectDistance, skill));
    const float distance = Random::Shared().Range(nearestGood, farthest);
    // At skill 0.25 a drawn 0.8 shrinks to 0.2, which may fall below the nearest good distance; at
    // skill 0 the result is 0.
    return skill < ClumsySkill ? distance * skill : distance;
}

bool AiShootInputController::RollMiss(const BallController& ball) const {
    const AiSettingsData& ai = *_settings;
    const float skill = GetSkill();
    const bool isLongRally = static_cast<float>(ball.GetTotalDeflectCount()) >= ai.ComboThreshold.At(skill);
    // An ability shot is hard to read for the one it is sent at; one's own, coming back off a wall, is not.
    const bool isOthersAbilityShot = ball.IsAbilityShot && ball.LastDeflectInfo.AgentId != _agent->GetId();
    // One success is enough for a miss, so the chances add to each other. The ability chance is
    // itself drawn first: an authored 0.61 becomes something between 0.01 and 0.61.
    return (isOthersAbilityShot && Roll(Random::Shared().Range(Margin, ai.AbilityChance.At(1 - skill)))) ||
           (isLongRally && Roll(ai.ComboChance.At(skill))) ||
           (ball.GetUnlimitedSpeed() >= ai.SpeedThreshold && Roll(ai.SpeedChance.At(skill))) ||
           (skill < ai.RandomMissThreshold && Roll(ai.RandomMissChance));
}

} // namespace Game
