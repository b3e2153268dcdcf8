/*
 * Publishes a mission event when an opponent is damaged or smashed by a ball that the player
 * deflected last. The base class walks through the agents and calls Follow for each except the
 * player; the subclasses subscribe there to their own event and ask IsPlayersBall before they
 * publish.
 */
#include "match/tracking/MissionTrackers.h"

#include "app/events/MissionEvents.h"
#include "match/balls/BallController.h"

namespace Game {

using namespace App::MissionEvents;

void OpponentMissionTracker::OnAgentsCreated() {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        if (agent != _agentManager->Current)
            Follow(*agent);
    }
}

// False for a missing source and for one without a BallController, so harm from anything but a
// ball does not count. The ball's last deflection is read when the event arrives.
bool OpponentMissionTracker::IsPlayersBall(const Ref<Node>& source) const {
    const Ref<BallController> ball = source ? source->GetComponent<BallController>() : nullptr;
    return ball && ball->LastDeflectInfo.AgentId == _agentManager->GetCurrentId();
}

void OpponentDamageMissionTracker::Follow(AgentController& opponent) {
    opponent.OnDamaged.Subscribe(this, [this](const DamageInfo& info) {
        if (IsPlayersBall(info.Source))
            _eventBus->Publish(DealDamageOpponentMissionEvent{info});
    });
}

void OpponentSmashMissionTracker::Follow(AgentController& opponent) {
    opponent.OnSmashed.Subscribe(this, [this](const SmashInfo& info) {
        if (IsPlayersBall(info.Source))
            _eventBus->Publish(SmashOpponentMissionEvent{});
    });
}

} // namespace Game
