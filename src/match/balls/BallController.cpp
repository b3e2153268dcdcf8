#include "match/balls/BallController.h"

#include "match/Ground.h"
#include "match/agents/AgentManager.h"
#include "match/targets/ITargetManager.h"

namespace Game {

void BallController::Awake() {
    SphereCollider->OnTriggerEnter.Subscribe(this, &BallController::OnTouch);
}

void BallController::Initialize(int targetAgentId) {
    AgentController& target = _agentManager->GetAgentById(targetAgentId);
    DisableCollision();
    TargetAgentId = targetAgentId;
    SetDirection(Ground::Direction(GetPosition(), target.GetPosition()));
    ShotType = ShotType::Good;
    IsAbilityShot = false;
    LastDeflectInfo = {.ShotType = ShotType, .AgentId = targetAgentId};
    _hasEnded = false;

    for (const Ref<AgentController>& agent : _agentManager->GetAgents())
        ResetStats(GetStatProvider(agent->GetNode()));
    _shotSourceStats = &GetStatProvider(target.GetNode());
    _deflectCounts.clear();
    OnInitialized.Raise();
}

void BallController::Activate() {
    SphereCollider->SetEnabled(true);
    OnActivated.Raise();
}

void BallController::Clear() {
    if (std::exchange(_hasEnded, true))
        return;
    OnBeforeDead.Raise();
    OnDead.Raise({});
}

bool BallController::Deflect(const BallDeflectInfo& info) {
    AgentController& hitter = _agentManager->GetAgentById(info.AgentId);
    LastDeflectInfo = info;
    SetDirection(info.Direction.value_or(Ground::Direction(hitter.GetPosition(), GetPosition())));

    const bool isReturn =
        _agentManager->GetTeamIdByAgentId(info.AgentId) == _agentManager->GetTeamIdByAgentId(TargetAgentId);
    const float attackGain = isReturn ? GetAttackGain(hitter, info.ShotType) : _settings->AtkIncrementWhenGray;
    const FloatRange force = isReturn ? _settings->HitForce : _settings->HitForceWhenGray;
    if (isReturn)
        Return(hitter, info);

    const float strength = _agentSettings->NormalizedHitForceCurve.Evaluate(info.DeflectNormalizedDistance);
    ChangeStat(_settings->SpeedStat, Math::Lerp(force.min, force.max, strength));
    ChangeStat(_settings->AtkStat, attackGain);
    OnDeflected.Raise(info);
    OnDamaged.Raise({.Source = &hitter.GetNode()});
    return isReturn;
}

void BallController::Return(AgentController& hitter, const BallDeflectInfo& info) {
    // With nobody left to go after, it keeps its target until the match ends it.
    if (const int next = _targetManager->GetNextTargetId(TargetAgentId); next != AgentManager::Nobody)
        TargetAgentId = next;
    ShotType = info.ShotType;
    IsAbilityShot = info.IsAbilityShot;
    _shotSourceStats = &GetStatProvider(hitter.GetNode());
    ++_deflectCounts[&hitter];
    OnTargetChanged.Raise();
}

float BallController::GetAttackGain(const AgentController& hitter, Game::ShotType shotType) const {
    const float attack = hitter.StatProvider.GetStatValue(_statDatabase->Attack);
    if (shotType == ShotType::Perfect)
        return attack + hitter.StatProvider.GetStatValue(_statDatabase->BonusAttack);
    return shotType == ShotType::Good ? attack + _settings->AtkIncrement : attack;
}

void BallController::OnTouch(Collider& other) {
    const Ref<AgentController> agent = other.GetNode().GetComponentInParent<AgentController>();
    if (!agent || !agent->HitEnabled)
        return;
    const bool isSmash = agent->CanGetSmashed && agent->GetId() == TargetAgentId;
    agent->Hit({.DamagePoints = GetAttack(),
                .Source = &GetNode(),
                .DamageType = isSmash ? DamageType::Smashed : DamageType::Normal,
                .HitCooldown = _agentSettings->InputCooldownOnHit});
    if (isSmash)
        Clear();
}

Combat::StatProvider& BallController::GetStatProvider(Node& owner) {
    for (OwnedStatProvider& each : _statProviders) {
        if (each.Owner == &owner)
            return each.StatProvider;
    }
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

void BallController::ResetStats(Combat::StatProvider& provider) const {
    for (const auto& [stat, value] : _startStatProvider.GetStats())
        provider.SetStat(stat, _startStatProvider.GetStatValue(stat));
}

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
