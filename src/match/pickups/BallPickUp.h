#pragma once

#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"
#include "match/agents/AgentManager.h"
#include "match/ai/AiShootTargetManager.h"

namespace Game {

/// A prize for the agent who sends a ball through it.
class BallPickUp : public Component, public IAiShootTarget {
public:
    Event<> OnPickedUp;

    /// Whether it would be of use to anybody in this match.
    virtual bool CanSpawn() const = 0;
    const Node& GetTransform() const override { return GetNode(); }

    void Awake() override;

protected:
    virtual void PickUp(AgentController& agent) = 0;

    Inject<AgentManager> _agentManager{this};

private:
    void OnTouch(Collider& other);

    Ref<Collider> _trigger;
    VfxTemplate _pickupFX;
    const AudioData* _pickupAudio = nullptr;

    DESCRIBE(BallPickUp, (Component), _trigger, _pickupFX, _pickupAudio)
};

} // namespace Game
