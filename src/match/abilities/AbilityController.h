#pragma once

#include "combat/stats/StatModifier.h"
#include "match/abilities/AbilityTargeting.h"
#include "match/agents/views/BaseAgentViewController.h"
#include "match/balls/BallSettingsData.h"
#include "match/input/IAgentShootInput.h"

namespace Combat {

using Game::BallController;

class AgentAbilityController;

/// The root of an ability's template, which hangs from its agent for the whole match and is used for every firing.
///
/// A firing begins in slow motion, with the agent unhittable and its controls resting. The ability then has three
/// things to report, in any order: that the ball is on its way (`NotifyShoot`, which gives the controls back), that its
/// intro is over (`NotifyIntroComplete`, which gives back time and hits) and that it has ended (`NotifyComplete`, which
/// lets the meter charge again).
class AbilityController : public Component {
public:
    Event<> OnIntroComplete;
    Event<> OnComplete;
    Event<BallController&> OnShoot;

    Ref<AgentAbilityController> Owner;
    /// From `Execute` until it has ended, or its agent has died.
    bool IsActive = false;
    AbilityTargeting::BallToVector GetTargetDirection;

    /// The mode calls this before `Initialize`.
    virtual void SetTargeting(const AbilityTargeting& targeting) { GetTargetDirection = targeting.targetDirection; }
    void Initialize(AgentAbilityController& owner);
    void Execute(BallController& target);

    void NotifyIntroComplete() { OnIntroComplete.Raise(); }
    void NotifyComplete();
    void NotifyShoot(BallController& target) { OnShoot.Raise(target); }

protected:
    /// The intro of an ability that changes its agent, in real seconds.
    static constexpr float TransformationSeconds = 0.25f;

    virtual void OnInitialized() {}
    virtual void OnDead() {}
    virtual void OnExecute(BallController& ball) = 0;

    void LogMissingCallback(std::string_view callbackName) const;
    bool IsPlayer() const { return _agent == _agentManager->Current; }

    /// Returns the ball as a perfect shot of this agent's, which costs it nothing.
    void TakeOver(BallController& ball) const { Deflect(ball, Game::ShotType::Perfect, true); }
    void Deflect(BallController& ball, Game::ShotType shotType, bool isAbilityShot) const;
    void Aim(BallController& ball) const { ball.SetDirection(GetTargetDirection(ball)); }

    /// That many times the bonus attack that the agent has now, to add to a ball.
    SharedStatModifier MakeAttackBonus(float multiplier) const;
    /// An agent who is down stays unhittable.
    void SetHittable(bool isHittable) const { _agent->HitEnabled = isHittable && _agent->IsActive(); }
    /// Keeps the agent from being hit by its own shot, until that is out of reach, or no longer its own.
    Routine LetPass(Ref<BallController> ball);

    Inject<const Game::AgentSettingsData> _agentSettings{this};
    Inject<const Game::BallSettingsData> _ballSettings{this};
    Inject<const StatDatabase> _statDatabase{this};
    Inject<Game::AgentManager> _agentManager{this};

    Ref<Game::AgentController> _agent;
    Ref<Game::BaseAgentViewController> _view;
    Ref<Game::IAgentShootInput> _shootInput;

    DESCRIBE(AbilityController, (Component))
};

} // namespace Combat
