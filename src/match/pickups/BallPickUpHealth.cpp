/*
 * Heals the agent that the base class hands over, by a share of its starting health.
 */
#include "match/pickups/BallPickUpHealth.h"

#include "match/agents/AgentController.h"

namespace Game {

void BallPickUpHealth::Awake() {
    BallPickUp::Awake();
    _healFX.Preload(1);
}

void BallPickUpHealth::PickUp(AgentController& agent) {
    const float full = agent.StartStatProvider.GetStatValue(_statDatabase->Hp);
    const float healed = agent.StatProvider.GetStatValue(_statDatabase->Hp) + full * _percentageHealed / 100;
    // Kept between 1 and the starting value: with 200 at the start and 10 percent, 190 becomes
    // 200, not 210.
    agent.StatProvider.SetStat(_statDatabase->Hp, std::min(std::max(healed, 1.0f), full));
    _healFX.Play(agent.GetPosition());
}

} // namespace Game
