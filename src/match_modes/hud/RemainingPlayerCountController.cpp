/*
 * Recounts the living agents after every death and respawn, and shows either the count or the duel
 * object. The total is fixed at the start, so with 5 of 8 alive the text reads 5/8.
 */
#include "match_modes/hud/RemainingPlayerCountController.h"

#include "match/agents/AgentMovementController.h"

namespace Game {

void RemainingPlayerCountController::Start() {
    _startingAgentCount = _agentManager->GetAgentCount();
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        AgentMovementController& movement = *agent->GetNode().GetComponent<AgentMovementController>();
        agent->OnDead.Subscribe(this, &RemainingPlayerCountController::UpdatePlayerCount);
        movement.OnRespawn.Subscribe(this, &RemainingPlayerCountController::UpdatePlayerCount);
    }
    ShowCount(_startingAgentCount);
}

void RemainingPlayerCountController::UpdatePlayerCount() {
    const auto alive = std::ranges::count_if(_agentManager->GetAgents(), [](auto& agent) { return agent->IsAlive(); });
    // Two or fewer counts as a duel. A respawn that lifts the number to three brings the text
    // back.
    const bool isDuel = alive <= 2;
    _duelObject->SetActive(isDuel);
    _remainingCountText->GetNode().SetActive(!isDuel);
    if (isDuel)
        return;

    ShowCount(alive);
    // Finishes a punch that is still running, so that the next one does not start from a
    // half-scaled icon.
    Tweens::Complete(_playerIcon);
    Tweens::PunchScale(_playerIcon, Vec3{0.5f}, 1, 5).SetEase(Ease::OutBack);
}

void RemainingPlayerCountController::ShowCount(std::ptrdiff_t alive) const {
    _remainingCountText->SetText(fmt::format("{}/{}", alive, _startingAgentCount));
}

} // namespace Game
