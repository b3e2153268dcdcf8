/*
 * Switches agents' controls, places them, withdraws them and walks them, all through components on
 * their nodes. Both Respawn overloads and ReturnToSpawn bring an agent back by way of SetPresent,
 * and Withdraw uses the same switch to take it away. Nothing is remembered here: the last spawn
 * place is read from the movement controller.
 */
#include "match/modes/helpers/AgentCommands.h"

#include "engine/base/ScopeExit.h"
#include "match/Ground.h"
#include "match/agents/AgentMovementController.h"
#include "match/agents/views/BaseAgentViewController.h"
#include "match/input/IAgentMoveInput.h"
#include "match/input/IAgentShootInput.h"

namespace Game::AgentCommands {

namespace {

void SetPresent(const AgentController& agent, bool isPresent) {
    agent.GetNode().SetActive(isPresent);
    // The agent's node may just have been switched off above, so a search of active nodes alone
    // would miss the view, and the weapon would stay behind.
    const auto view = agent.GetNode().GetComponentInChildren<BaseAgentViewController>(Inactive::Include);
    if (view && view->Weapon)
        view->Weapon->GetNode().SetActive(isPresent);
}

} // namespace

void SetControlsEnabled(const AgentController& agent, bool isEnabled) {
    agent.GetNode().GetComponent<IAgentMoveInput>()->SetEnabled(isEnabled);
    agent.GetNode().GetComponent<IAgentShootInput>()->SetEnabled(isEnabled);
}

void Respawn(const AgentController& agent, Vec3 position, Quat rotation) {
    SetPresent(agent, true);
    agent.GetNode().GetComponent<AgentMovementController>()->Respawn(position, rotation);
}

void Respawn(const AgentController& agent, Vec3 position) {
    // The middle is the origin, so minus the position points there, and flattening keeps the agent
    // upright: from (3, 1, 4) it looks along (-3, 0, -4).
    Respawn(agent, position, Math::LookRotation(Ground::Flatten(-position)));
}

void ReturnToSpawn(const AgentController& agent) {
    const auto movement = agent.GetNode().GetComponent<AgentMovementController>();
    Respawn(agent, movement->PrevSpawnPosition, movement->PrevSpawnRotation);
}

void Withdraw(const AgentController& agent) {
    SetPresent(agent, false);
}

// A fixed arrival distance could be overshot for ever by a fast walker, so the last step's travel counts as arrival.
Routine WalkTo(Ref<AgentController> agent, Ref<Node> target, float longestSeconds) {
    constexpr float ArrivalDistance = 0.05f;
    const Ref<AgentMovementController> movement = agent->GetNode().GetComponent<AgentMovementController>();
    // Stops the movement on every way out: arrival, deadline, knock-out, or the routine being
    // dropped halfway. The controller may be gone by then, hence the check.
    const ScopeExit stop{[movement] {
        if (movement)
            movement->Stop();
    }};
    const double deadline = Time::GetTime() + longestSeconds;
    Vec3 last = agent->GetPosition();
    float step = 0;
    while (agent->IsAlive() && Time::GetTime() < deadline) {
        // Step is 0 on the first pass, so the fixed distance applies. Later, a walker doing 0.2 a
        // frame counts as arrived at 0.15, where 0.05 alone would let it stride past.
        if (Ground::Distance(agent->GetPosition(), target->GetPosition()) <= std::max(ArrivalDistance, step))
            break;
        movement->Move(Ground::Direction(agent->GetPosition(), target->GetPosition()));
        co_await Wait::NextFrame();
        // Measured from the real movement, so an agent held up by an obstacle has a step near 0
        // and does not count as arrived too early.
        step = Ground::Distance(agent->GetPosition(), last);
        last = agent->GetPosition();
    }
}

} // namespace Game::AgentCommands
