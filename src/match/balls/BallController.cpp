/*
 * Takes a ball through its life: Initialize resets it with the collider off, Activate switches
 * that on, Deflect handles a stroke and Clear announces the end. A stroke by the target's team is
 * a return, which also updates the target, the shot source and the counts; any other stroke turns
 * the ball and changes its stats but leaves those alone. Attack and speed are read from the shot
 * source's copy of the stats, so the source must be settled before a stroke changes them.
 */
#include "match/balls/BallController.h"

#include "match/Ground.h"
#include "match/balls/ITargetManager.h"

namespace Game {

void BallController::Awake() {
    SphereCollider->OnTriggerEnter.Subscribe(this, &BallController::OnTouch);
}

void BallController::Initialize(int targetAgentId) {
    DisableCollision();
    TargetAgentId = targetAgentId;
    SetDirection(Ground::Direction(GetPosition(), _agents->GetAgentPosition(targetAgentId)));
    ShotType = ShotType::Good;
    IsAbilityShot = false;
    LastDeflectInfo = {.ShotType = ShotType, .AgentId = targetAgentId};
    _hasEnded = false;

    // GetStatProvider makes a copy that is not there yet, so after this loop each agent has one at
    // the start values.
    for (int agent = 0; agent < _agents->GetAgentCount(); ++agent)
        ResetStats(GetStatProvider(_agents->GetAgentNode(agent)));
    // Until the first return, the agent who is to strike first is both the target and the shot
    // source.
    _shotSourceStats = &GetStatProvider(_agents->GetAgentNode(targetAgentId));
    _deflectCounts.clear();
    OnInitialized.Raise();
}

void BallController::Activate() {
    SphereCollider->SetEnabled(true);
    OnActivated.Raise();
}

void BallController::Clear() {
    // The flag is set before the events go out, so a listener that calls Clear again has no
    // effect.
    if (std::exchange(_hasEnded, true))
        return;
    OnBeforeDead.Raise();
    OnDead.Raise({});
}

bool BallController::Deflect(const BallDeflectInfo& info) {
    LastDeflectInfo = info;
    SetDirection(info.Direction.value_or(Ground::Direction(_agents->GetAgentPosition(info.AgentId), GetPosition())));

    // Must be worked out before Return, which changes TargetAgentId.
    const bool isReturn = _agents->GetTeamIdByAgentId(info.AgentId) == _agents->GetTeamIdByAgentId(TargetAgentId);
    const float attackGain = isReturn ? GetAttackGain(info.AgentId, info.ShotType) : _settings->AtkIncrementWhenGray;
    const FloatRange force = isReturn ? _settings->HitForce : _settings->HitForceWhenGray;
    // Comes before the stat changes, so that an owned stat grows in the hitter's copy. After a
    // grey stroke it grows in the copy of the earlier source instead.
    if (isReturn)
        Return(info);

    const float strength = _agents->GetSwingStrength(info.DeflectNormalizedDistance);
    // With a force of 2 to 6, a strength of 0.5 adds 4.
    ChangeStat(_settings->SpeedStat, Math::Lerp(force.min, force.max, strength));
    ChangeStat(_settings->AtkStat, attackGain);
    OnDeflected.Raise(info);
    OnDamaged.Raise({.Source = &_agents->GetAgentNode(info.AgentId)});
    return isReturn;
}

void BallController::Return(const BallDeflectInfo& info) {
    // With nobody left to go after, it keeps its target until the match ends it.
    if (const int next = _targetManager->GetNextTargetId(TargetAgentId); next != IBallTargets::Nobody)
        TargetAgentId = next;
    ShotType = info.ShotType;
    IsAbilityShot = info.IsAbilityShot;
    _shotSourceStats = &GetStatProvider(_agents->GetAgentNode(info.AgentId));
    ++_deflectCounts[info.AgentId];
    OnTargetChanged.Raise();
}

// With an attack of 10, a bonus of 5 and an increment of 2, a Perfect shot gains 15, a Good one 12
// and any other 10.
float BallController::GetAttackGain(int hitterId, Game::ShotType shotType) const {
    const Combat::StatProvider& hitter = _agents->GetAgentStats(hitterId);
    const float attack = hitter.GetStatValue(_statDatabase->Attack);
    if (shotType == ShotType::Perfect)
        return attack + hitter.GetStatValue(_statDatabase->BonusAttack);
    return shotType == ShotType::Good ? attack + _settings->AtkIncrement : attack;
}

void BallController::OnTouch(Collider& other) {
    const int agent = _agents->FindHittableAgent(other);
    if (agent == IBallTargets::Nobody)
        return;
    // Only the agent it is after can be smashed. A hit on another is Normal and leaves the ball in
    // play.
    const bool isSmash = agent == TargetAgentId && _agents->CanBeSmashed(agent);
    _agents->Hit(agent, {.DamagePoints = GetAttack(),
                         .Source = &GetNode(),
                         .DamageType = isSmash ? DamageType::Smashed : DamageType::Normal});
    // Comes after the hit, since Clear raises OnDead, on which BallManager puts the ball back in
    // its pool.
    if (isSmash)
        Clear();
}

Combat::StatProvider& BallController::GetStatProvider(Node& owner) {
    for (OwnedStatProvider& each : _statProviders) {
        if (each.Owner == &owner)
            return each.StatProvider;
    }
    // Growing a deque at its end leaves references to its elements valid, and _shotSourceStats
    // depends on that.
    Combat::StatProvider& provider = _statProviders.emplace_back(OwnedStatProvider{&owner}).StatProvider;
    ResetStats(provider);
    return provider;
}

const Combat::StatProvider& BallController::GetCurrentStatProvider() const {
    return _shotSourceStats ? *_shotSourceStats : _startStatProvider;
}

float BallController::GetUnlimitedSpeed() const {
    const Combat::StatProvider& stats = GetCurrentStatProvider();
    return stats.GetStatValue(_settings->SpeedStat) * stats.GetStatValue(_settings->SpeedMultiplierStat);
}

// Only stats that have a start value are written, so a stat needs one to be reset when the ball is
// reused.
void BallController::ResetStats(Combat::StatProvider& provider) const {
    for (const auto& [stat, value] : _startStatProvider.GetStats())
        provider.SetStat(stat, _startStatProvider.GetStatValue(stat));
}

// Reaches only the copies that exist already; one made later begins at the start values. Before
// the first Initialize there is no shot source, so an owned stat is written to none.
template <class Write>
void BallController::WriteStat(const Combat::StatData* stat, Write write) {
    const bool isOwned = _settings->IsOwnedStat(stat);
    for (OwnedStatProvider& each : _statProviders) {
        if (!isOwned || &each.StatProvider == _shotSourceStats)
            write(each.StatProvider);
    }
}

void BallController::SetStat(const Combat::StatData* stat, float value) {
    WriteStat(stat, [&](Combat::StatProvider& provider) { provider.SetStat(stat, value); });
}

void BallController::ChangeStat(const Combat::StatData* stat, float delta) {
    WriteStat(stat, [&](Combat::StatProvider& provider) { provider.ChangeStat(stat, delta); });
}

void BallController::SetStartStat(const Combat::StatData* stat, float value) {
    _startStatProvider.SetStat(stat, value);
    // Goes round WriteStat, so that an owned stat too changes in each copy and not just in the
    // shot source's.
    for (OwnedStatProvider& each : _statProviders)
        each.StatProvider.SetStat(stat, value);
}

int BallController::GetTotalDeflectCount() const {
    int total = 0;
    for (const auto& [agent, count] : _deflectCounts)
        total += count;
    return total;
}

} // namespace Game
