/*
 * Charges the ability of the agent who last deflected the ball. The base class finds that agent,
 * checks that it is alive and then calls `PickUp`.
 */
#include "match/pickups/BallPickUpAbilityCharge.h"

#include "match/agents/AgentManager.h"
#include "match/agents/IAgentAbility.h"

namespace Game {

void BallPickUpAbilityCharge::Awake() {
    BallPickUp::Awake();
    _chargeFX.Preload(1);
}

bool BallPickUpAbilityCharge::CanSpawn() const {
    return std::ranges::any_of(_agentManager->GetAgents(),
                               [](const auto& agent) { return agent->AgentInfo.AbilityData != nullptr; });
}

void BallPickUpAbilityCharge::PickUp(AgentController& agent) {
    // An agent without the component still gets the effect, but no charge. The field is in
    // percent: 10 passes 0.1 to `Charge`.
    if (const Ref<IAgentAbility> ability = agent.GetNode().GetComponent<IAgentAbility>())
        ability->Charge(_percentageAdded / 100);
    _chargeFX.Play(agent.GetPosition());
}

} // namespace Game
