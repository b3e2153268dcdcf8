#include "match/pickups/BallPickUp.h"

#include "match/Effects.h"
#include "match/agents/AgentManager.h"

namespace Game {

void BallPickUp::Awake() {
    _trigger->OnTriggerEnter.Subscribe(this, &BallPickUp::OnTouch);
    _pickupFX.Preload(1);
}

void BallPickUp::OnTouch(Collider& other) {
    const Ref<BallController> ball = other.GetNode().GetComponent<BallController>();
    if (!ball)
        return;
    // A ball can outlive the one who struck it, and healing must not raise the dead.
    if (AgentController& agent = _agentManager->GetAgentById(ball->LastDeflectInfo.AgentId); agent.IsAlive())
        PickUp(agent);
    Effects::Play(_pickupAudio);
    _pickupFX.Play(GetNode().GetPosition());
    OnPickedUp.Raise();
}

} // namespace Game
