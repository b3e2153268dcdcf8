/*
 * Builds one bar per agent at the start, from one of two prefabs, and ties it to the agent's
 * stats, name and body. From then on events alone drive it: a model change moves the pin, death
 * hides the bar and a respawn shows it.
 */
#include "match_modes/damage/HpBarScreen.h"

#include "app/ui_framework/helpers/WorldTargetPin.h"
#include "match/agents/AgentMovementController.h"
#include "match/agents/views/BaseAgentViewController.h"
#include "match_modes/damage/OpponentNameController.h"

namespace Game {
namespace {

/// The hips, unlike the agent, go along when the body is thrown.
void PinToBody(Kto::UI::WorldTargetPin& pin, BaseAgentViewController& view) {
    // Both references are kept by the subscription, so the pin and the view must outlive it.
    // Without a model or hips, the pin falls back on the view's own node.
    const auto retarget = [&pin, &view] {
        const Ref<Node> hips = view.ActiveModel ? view.ActiveModel->GetHips() : nullptr;
        pin.SetTarget(hips ? hips : Ref{&view.GetNode()});
    };
    view.OnActiveModelChanged.Subscribe(&pin, retarget);
    // The event tells only of later changes, so the first target is set by hand.
    retarget();
}

} // namespace

void HpBarScreen::Start() {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents())
        AddBar(*agent);
}

void HpBarScreen::AddBar(AgentController& agent) const {
    const bool isPlayer = &agent == _agentManager->Current.Get();
    const auto bar = (isPlayer ? _playerHpBar : _opponentHpBar).Instantiate(&GetNode());
    bar->Initialize(agent.StatProvider);

    Node& node = bar->GetNode();
    node.GetComponent<OpponentNameController>()->SetName(agent.AgentInfo.Name);
    PinToBody(*node.GetComponent<Kto::UI::WorldTargetPin>(), *agent.GetNode().GetComponent<BaseAgentViewController>());

    AgentMovementController& movement = *agent.GetNode().GetComponent<AgentMovementController>();
    agent.OnDead.Subscribe(&node, [&node] { node.SetActive(false); });
    movement.OnRespawn.Subscribe(&node, [&node] { node.SetActive(true); });
}

} // namespace Game
