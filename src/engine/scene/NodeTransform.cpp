/*
 * Stores a node's position, rotation and scale relative to its parent and works out the world pose
 * from them on demand. A setter that changes a local value marks the node and its descendants
 * stale, and `GetWorldPose` recomputes a stale pose when it is next read. `SetPosition`,
 * `SetRotation` and `LookAt` convert to the parent's space and end in the local setters, so they
 * invalidate by the same path.
 */
#include "engine/scene/Node.h"

namespace Engine {

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position)
        InvalidateWorldPose();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        InvalidateWorldPose();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        InvalidateWorldPose();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->GetRotation()) * rotation) : rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Math::Normalized(point - GetPosition()); direction != Vec3{})
        SetRotation(Math::LookRotation(direction, up));
}

const Node::WorldPose& Node::GetWorldPose() const {
    if (std::exchange(_isWorldPoseStale, false)) {
        Mat4 local = glm::mat4_cast(_localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= _localScale[axis];
        local[3] = Vec4{_localPosition, 1};
        if (_parent) {
            // This freshens the ancestors too, so a fresh node never sits below a stale one.
            // `InvalidateWorldPose` relies on that when it stops at a stale node.
            const WorldPose& above = _parent->GetWorldPose();
            _worldPose = {above.matrix * local, above.rotation * _localRotation, above.scale * _localScale};
        } else {
            _worldPose = {local, _localRotation, _localScale};
        }
    }
    return _worldPose;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    // A flattened axis cannot be undone and yields 0 instead of a division by zero: scale (2, 0,
    // 1) turns (4, 3, 5) into (2, 0, 5).
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

void Node::InvalidateWorldPose() {
    // A stale node's descendants are all stale already.
    if (std::exchange(_isWorldPoseStale, true))
        return;
    for (const Owned<Node>& child : _children)
        child->InvalidateWorldPose();
}

} // namespace Engine
