/*
 * Gives the kinds of ability a common life cycle and the tools to act on a ball. `Initialize` ties
 * an ability to its agent's components, and `Execute` marks it active and hands the ball to the
 * kind's own `OnExecute`. It then stays active until `NotifyComplete`, which the kind calls itself
 * or the agent's death brings about.
 */
#include "match/abilities/AbilityController.h"

#include "match/abilities/AgentAbilityController.h"
#include "match/agents/AgentSwingSphereCollider.h"

namespace Combat {

void AbilityController::Initialize(AgentAbilityController& owner) {
    Owner = &owner;
    _agent = owner.GetNode().GetComponent<Game::AgentController>();
    _view = owner.GetNode().GetComponent<Game::BaseAgentViewController>();
    _shootInput = owner.GetNode().GetComponent<Game::IAgentShootInput>();
    _agent->OnDead.Subscribe(this, [this] {
        OnDead();
        NotifyComplete();
    });
    if (!GetTargetDirection)
        LogMissingCallback("GetTargetDirection");
    OnInitialized();
}

void AbilityController::Execute(BallController& target) {
    // Set first, so that a kind that completes within `OnExecute` is left inactive.
    IsActive = true;
    OnExecute(target);
}

void AbilityController::NotifyComplete() {
    // Cleared before the event, because the owner's `Charge` does nothing while the ability is
    // active, and a listener may want to charge.
    IsActive = false;
    OnComplete.Raise();
}

void AbilityController::LogMissingCallback(std::string_view callbackName) const {
    Log::Error("{}.{} needs to be provided by game mode", ShortTypeName(typeid(*this)), callbackName);
}

void AbilityController::Deflect(BallController& ball, Game::ShotType shotType, bool isAbilityShot) const {
    ball.Deflect({.DeflectNormalizedDistance = _agentSettings->GetNormalizedRangeByShotType(shotType).min,
                  .ShotType = shotType,
                  .AgentId = _agent->GetId(),
                  .IsAbilityShot = isAbilityShot});
}

SharedStatModifier AbilityController::MakeAttackBonus(float multiplier) const {
    // Read once, at the call: a bonus attack of 12 with a multiplier of 10 gives a flat 120,
    // whatever becomes of the agent's stat later.
    const float bonusAttack = _agent->StatProvider.GetStatValue(_statDatabase->BonusAttack);
    return SharedStatModifier{{_ballSettings->AtkStat, bonusAttack * multiplier, StatModifierType::Flat}};
}

Routine AbilityController::LetPass(Ref<BallController> ball) {
    const auto reach = _agent->GetNode().GetComponent<Game::AgentSwingSphereCollider>();
    SetHittable(false);
    co_await Wait::While([&] {
        return ball && !ball->HasEnded() && ball->LastDeflectInfo.AgentId == _agent->GetId() &&
               reach->IsInContact(*ball);
    });
    SetHittable(true);
}

} // namespace Combat
