/*
 * Records at wake-up how the weapon sits in the hand, lets physics take it out of the hierarchy
 * when the ragdoll starts, and restores that pose when it ends.
 */
#include "content/models/AgentWeaponViewController.h"

#include "engine/tween/Tweens.h"

namespace Game {

void AgentWeaponViewController::Awake() {
    const Node& node = GetNode();
    _parts = {node.GetComponentsInChildren<RigidBody>(), node.GetComponentsInChildren<Collider>()};
    _parent = node.GetParent();
    _heldPosition = node.GetLocalPosition();
    _heldRotation = node.GetLocalRotation();
    _heldScale = node.GetLocalScale();
}

void AgentWeaponViewController::SetRagdoll(bool isRagdoll, Layer ragdollLayer) {
    if (_parts.IsEmpty() || _parts.IsLoose() == isRagdoll)
        return;
    Node& node = GetNode();
    // A tween still running on the node would go on moving it against the physics or the restored
    // pose.
    Tweens::Complete(&node);
    if (isRagdoll) {
        node.SetParent(nullptr, Keep::WorldPose);
        _parts.SetLoose(true, ragdollLayer);
        return;
    }
    _parts.SetLoose(false, ragdollLayer);
    // The held pose is local to the hand, so the parent has to be back before it is written.
    node.SetParent(_parent);
    node.SetLocalPosition(_heldPosition);
    node.SetLocalRotation(_heldRotation);
    node.SetLocalScale(_heldScale);
}

} // namespace Game
