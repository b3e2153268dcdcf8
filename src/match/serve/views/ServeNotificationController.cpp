/*
 * Turns each serve of the player into one of the notifications, picked by the type that the serve
 * data gives for its strength, and pins it to a node placed at the player's position of that
 * moment.
 */
#include "match/serve/views/ServeNotificationController.h"

namespace Game {

void ServeNotificationController::OnAgentsCreated() {
    _follower = Node::Create("ServeTextFollower");
    _worldTargetPin->target = _follower;
    GetPlayerComponent<AgentServeController>().OnServe.Subscribe(this, &ServeNotificationController::Show);
}

void ServeNotificationController::Show(const ServeInfo& info) {
    for (const Ref<Node>& notification : _notifications)
        notification->SetActive(false);
    const ServeType type =
        GetPlayerComponent<AgentServeController>().GetServeData().GetServeType(info.NormalizedStrength);
    _follower->SetPosition(_agentManager->Current->GetPosition());
    // The enum's value is the index, and at() throws if the list is shorter than that.
    _notifications.at(static_cast<std::size_t>(type))->SetActive(true);
}

} // namespace Game
