/*
 * Shows a banner when an agent triggers its ability. OnAgentsCreated subscribes to every agent, or
 * to the current player alone if _playerOnlyEnabled is set, and Announce fills in the banner and
 * restarts it.
 */
#include "match/abilities/views/AbilityNotificationController.h"

#include "match/Effects.h"

namespace Combat {

void AbilityNotificationController::OnAgentsCreated() {
    for (const Ref<Game::AgentController>& agent : _agentManager->GetAgents()) {
        if (!_playerOnlyEnabled || agent == _agentManager->Current) {
            // The handler gets no argument from the event, so each lambda keeps its own agent to
            // tell Announce who fired.
            agent->GetNode().GetComponent<Game::IAgentAbility>()->OnTriggered.Subscribe(
                this, [this, agent] { Announce(*agent); });
        }
    }
    _notification->SetActive(false);
}

void AbilityNotificationController::Announce(const Game::AgentController& agent) {
    // The ability is dereferenced unchecked: this may run only for an agent that has one, as an
    // agent that has just triggered it does.
    const AbilityData& ability = *agent.GetNode().GetComponent<AgentAbilityController>()->GetAbility();
    const bool isPlayer = _agentManager->Current == &agent;
    _abilityIcon->SetSprite(ability.Icon);
    _titleText->SetText(ability.Title + "!");
    _userText->SetText(isPlayer ? "YOU" : agent.AgentInfo.Name);
    _playerRibbon->SetActive(isPlayer);
    _opponentRibbon->SetActive(!isPlayer);
    Game::Effects::Restart(*_notification);
}

} // namespace Combat
