/*
 * Subscribes to the serve preparation of every agent once the agents exist, and answers each with
 * the banner for the player's side or the other one.
 */
#include "match/serve/views/ServeIntroController.h"

#include "match/serve/AgentServeController.h"

namespace Game {

void ServeIntroController::OnAgentsCreated() {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        agent->GetNode().GetComponent<AgentServeController>()->OnPrepare.Subscribe(
            this, [this, isPlayer = agent == _agentManager->Current] { Announce(isPlayer); });
    }
}

void ServeIntroController::Announce(bool isPlayer) {
    // Both go off first, so a banner that is still showing is switched off and on again.
    _playerGroup->SetActive(false);
    _opponentGroup->SetActive(false);
    (isPlayer ? _playerGroup : _opponentGroup)->SetActive(true);
}

} // namespace Game
