/*
 * Gives a number to each agent's hit by subscribing once, at the start, to every agent the manager
 * then holds. Numbers come from a pool that grows only when none is idle.
 */
#include "match_modes/damage/DamageNumberController.h"

namespace Game {

void DamageNumberController::Start() {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        agent->OnDamaged.Subscribe(
            this, [this, agent](const DamageInfo& info) { ShowNumber(agent->GetPosition(), info.DamagePoints); });
    }
}

void DamageNumberController::ShowNumber(Vec3 position, float damage) {
    if (!IsActiveAndEnabled() || !_agentSettings->DamageNumberEnabled)
        return;
    // An idle number is reused before a new one is made, so a number still on show is never moved
    // to another hit.
    const DamageNumberTextController& number = TakeIdleNumber();
    number.Set(damage);
    number.PlaceAt(position);
    number.Show();
}

DamageNumberTextController& DamageNumberController::TakeIdleNumber() {
    const auto idle = std::ranges::find_if(_pool, [](const auto& number) { return !number->IsShown(); });
    return idle != _pool.end() ? **idle : *_pool.emplace_back(_damageNumberTextTemplate.Instantiate(&GetNode()));
}

} // namespace Game
