/*
 * Holds an agent's stats and decides what a ball does to it. ValidateDeflection grades a stroke,
 * works out its penalty, sends the ball off and passes any penalty to Hit. Hit is the common way
 * in for damage: it raises OnHit, then changes health and reports the outcome. Abilities hook into
 * these events, so the order in which they are raised matters.
 */
#include "match/agents/AgentController.h"

#include "match/Ground.h"
#include "match/agents/AgentManager.h"
#include "match/balls/BallController.h"

namespace Game {

void AgentController::Start() {
    SetStartStat(_settings->ShootCooldownMultiplierStat, 1);
    StatProvider.SetStat(_settings->MovementSpeedMultiplierStat, 1);
}

bool AgentController::IsAlive() const {
    return StatProvider.GetStatValue(_statDatabase->Hp) > 0;
}

int AgentController::GetId() const {
    return _agentManager->GetIdByAgent(*this);
}

FloatRange AgentController::GetRadiusRange() const {
    const auto [least, most] = _settings->MinMaxRangeScale;
    // The reach follows the agent's size only within limits. If those were 1 and 2, an agent at
    // scale 2.5 would have its radii doubled, and one at 0.5 would keep them unchanged.
    const float scale = std::max(std::min(GetCurrentPlayerScale(), most), least);
    return {_settings->RadiusRange.min * scale, _settings->RadiusRange.max * scale};
}

float AgentController::GetFlattenDistance(const BallController& ball) const {
    Vec3 point = ball.GetPosition();
    if (_settings->UseBallEdges)
        point += Ground::Direction(point, GetPosition()) * ball.GetRadius();
    return Ground::Distance(GetPosition(), point);
}

float AgentController::GetShootCooldown() const {
    return _settings->ShootCooldown * StatProvider.GetStatValue(_settings->ShootCooldownMultiplierStat);
}

void AgentController::SetStartStat(const Combat::StatData* stat, float value) {
    // Written to both providers, so that the starting value and the current one agree.
    StartStatProvider.SetStat(stat, value);
    StatProvider.SetStat(stat, value);
}

void AgentController::ValidateDeflection(BallController& ball, float normalizedDistance,
                                         std::optional<Vec3> direction) {
    const ShotType shotType = _settings->GetShotType(normalizedDistance);
    // The incoming shot type, the sender and the penalty are all taken before Deflect, which is
    // handed this agent's own shot type and id.
    const ShotType incoming = ball.ShotType;
    Node& sender = _agentManager->GetAgentById(ball.LastDeflectInfo.AgentId).GetNode();

    OnContact.Raise({&ball, normalizedDistance});
    const DamageInfo penalty = GetPenalty(incoming, shotType, ball.GetAttack());
    // A refused deflection costs nothing: the penalty is dropped, though OnContact has been raised
    // by then.
    if (!ball.Deflect({.DeflectNormalizedDistance = normalizedDistance,
                       .ShotType = shotType,
                       .AgentId = GetId(),
                       .Direction = direction}))
        return;

    if (penalty.DamagePoints > 0) {
        Hit(penalty);
        // An agent killed by its own poor answer does not get the shot: the ball is cleared, the
        // sender is credited, and OnDeflectSuccess is not raised.
        if (!IsAlive()) {
            ball.Clear();
            OnSmashed.Raise({&sender});
            return;
        }
    }
    OnDeflectSuccess.Raise({shotType, direction, &ball});
}

DamageInfo AgentController::GetPenalty(ShotType incoming, ShotType answer, float ballAttack) const {
    // Checked first, so a late answer to a perfect shot is charged once, at the perfect rate. With
    // an attack of 10 and a multiplier of 0.5 it costs 5.
    if (incoming == ShotType::Perfect && answer != ShotType::Perfect)
        return {ballAttack * _ballSettings->PerfectDamageMultiplier, &GetNode(), DamageType::Perfect};
    if (answer == ShotType::Late)
        return {ballAttack * _ballSettings->DamageMultiplierWhenLate, &GetNode(), DamageType::Late};
    return {};
}

void AgentController::Hit(const DamageInfo& info) {
    // Raised even when the agent does not react to hits. GiantAbility relies on this to learn of
    // the hit that ends it, while the check below spares the agent the damage.
    OnHit.Raise({info.Source});
    if (!HitReactEnabled)
        return;

    IsSmashed = info.DamageType == DamageType::Smashed;
    // With damage disabled the health stays as it is, but the events below are still raised.
    if (DamageEnabled)
        StatProvider.ChangeStat(_statDatabase->Hp, -info.DamagePoints);
    OnDamaged.Raise(info);
    if (IsSmashed)
        OnSmashed.Raise({info.Source});
    if (!IsAlive())
        OnDead.Raise({info.Source});
}

} // namespace Game
