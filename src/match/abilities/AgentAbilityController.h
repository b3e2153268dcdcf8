#pragma once

#include "combat/abilities/AbilitySettingsData.h"
#include "match/abilities/AbilityController.h"
#include "match/agents/IAgentAbility.h"
#include "match/time/TimeScaleData.h"

namespace Combat {

/// An agent's ability and its meter. Swings fill the meter and hits drain it; once it is full, the next swing at a
/// ball that is after the agent fires the ability in slow motion.
class AgentAbilityController final : public Component, public Game::IAgentAbility {
public:
    /// The ability has been made, and waits for the mode's targeting.
    Event<> OnCreated;
    Event<> OnInitialized;
    /// After every charge or drain, and then `OnCharged` if that leaves the meter full.
    Event<> OnCharging;
    Event<> OnCharged;
    Event<> OnEmpty;
    /// Time has slowed, and the ability is about to act.
    Event<> OnSequenceAnticipation;
    Event<> OnSequenceComplete;

    /// Absent for an agent without an ability.
    Ref<AbilityController> CurrentAbilityController;
    float NormalizedChargeTime = 0;

    const AbilityData* GetAbility() const { return _currentAbility; }
    /// Replaces any that it has, which must not be running.
    void CreateAbility(const AbilityData& abilityData);

    bool IsReady() const override { return NormalizedChargeTime >= 1; }
    /// From the firing until the ability has ended and time is back to normal.
    bool IsRunning() const;
    /// Does nothing while the ability is active.
    void Charge(float normalizedAmount) override;
    void EmptyCharge();
    void TriggerAbility(BallController& ball) override;

    /// Whether this agent's feats are worth slowing the match for.
    bool UsesSlowMotion() const { return !_settings->PlayerOnlySlowMotionEnabled || IsPlayer(); }

    void Start() override;

private:
    bool IsPlayer() const { return _agent == _agentManager->Current; }
    void OnContact(const Game::ContactInfo& info);
    void OnDamaged(const Game::DamageInfo& info);

    Routine RunSequence(Ref<BallController> ball);
    Routine PlayIntro(Ref<BallController> ball);
    void Abandon();
    void RestoreHits() { _agent->HitEnabled = _agent->IsActive(); }

    Inject<Game::AgentManager> _agentManager{this};
    Inject<const AbilitySettingsData> _settings{this};
    Ref<Game::AgentController> _agent;
    Game::TimeScaleData _enterSlowMotion;
    Game::TimeScaleData _exitSlowMotion;

    const AbilityData* _currentAbility = nullptr;
    RoutineHandle _sequence;

    DESCRIBE(AgentAbilityController, (Component), _agent, _enterSlowMotion, _exitSlowMotion)
};

} // namespace Combat
