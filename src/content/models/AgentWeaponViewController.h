#pragma once

#include "content/models/AgentGearViewController.h"
#include "content/models/LooseParts.h"

namespace Game {

/// The root of a weapon's template. With a kinematic `RigidBody` and a disabled collider it flies out of the hand of a
/// character who is knocked out; without them it stays there.
class AgentWeaponViewController final : public AgentGearViewController {
public:
    /// Shown while the ability is charged.
    OptionalRef<Node> AbilityReadyFx;

    void SetRagdoll(bool isRagdoll, Layer ragdollLayer) override;
    const LooseParts& GetLooseParts() const { return _parts; }

    void Awake() override;

private:
    LooseParts _parts;
    Ref<Node> _parent;
    Vec3 _heldPosition;
    Quat _heldRotation{1, 0, 0, 0};
    Vec3 _heldScale{1};

    DESCRIBE(AgentWeaponViewController, (AgentGearViewController), AbilityReadyFx)
};

} // namespace Game
