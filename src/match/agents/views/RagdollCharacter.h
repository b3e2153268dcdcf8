#pragma once

#include "match/agents/views/BaseAgentViewController.h"

namespace Game {

/// Lets an agent's model go limp and drop its weapon, and stands it up again.
class RagdollCharacter final : public Component {
public:
    /// Waits for the model, and its weapon with it, if they are still on their way.
    Task<> ToggleRagdoll(bool isRagdoll);
    /// The body alone, at once.
    void ChangeState(bool isRagdoll);
    void AddExplosionForce(Vec3 position, float force, float radius) const;
    void ChangeMass(float factor) const { _parts.ChangeMass(factor); }

    void Awake() override;

private:
    void AdoptModel();

    Layer _ragdollLayer;
    Ref<BaseAgentViewController> _agentViewController;
    LooseParts _parts;

    DESCRIBE(RagdollCharacter, (Component), _ragdollLayer, _agentViewController)
};

} // namespace Game
