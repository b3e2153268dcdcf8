/*
 * Builds the tweens that move, turn and scale a node, by pairing its getters and setters with the
 * general tween functions. Plain changes go through `Change`, and punches and shakes wrap a
 * `Wobble` through `SwingVector` or `SwingRotation`. Paths instead run a share from 0 to 1 and ask
 * the spline for the point. The callbacks hold their own copy of the node's `Ref`.
 */
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {
namespace {

// The getter's type is left open, so it may return a value or a reference; the setter's parameter
// fixes the type of `to`.
template <class Get, class T>
Tween Change(const Ref<Node>& node, Get get, void (Node::*set)(T), T to, float seconds) {
    return To(node, std::bind_front(get, node), std::bind_front(set, node), to, seconds);
}

Tween SwingVector(const Ref<Node>& node, const Vec3& (Node::*get)() const, void (Node::*set)(Vec3), Wobble wobble) {
    return Swing(node, std::bind_front(get, node), std::bind_front(set, node), std::move(wobble));
}

/// `getDegrees(leg, progress)` is how far the node is turned from the rotation that it starts with.
template <class GetDegrees>
Tween Turn(const Ref<Node>& node, float seconds, int legs, GetDegrees getDegrees) {
    // Each step starts again from `rest`, so offsets do not add up from step to step. Multiplying
    // on the right turns the node about its own axes as they stood at rest.
    return Detail::Start(
        node, seconds, legs, [node] { return node->GetLocalRotation(); },
        [node, getDegrees = std::move(getDegrees)](const Quat& rest, int leg, float progress) {
            node->SetLocalRotation(rest * Math::FromEuler(getDegrees(leg, progress)));
        });
}

Tween SwingRotation(const Ref<Node>& node, Wobble wobble) {
    // Both are read before the wobble is moved away. Inside the call the order of evaluation is
    // not fixed, and they could be read from an emptied object.
    const float seconds = wobble.GetSeconds();
    const int legs = wobble.GetLegCount();
    return Turn(node, seconds, legs, std::bind_front(&Wobble::GetOffset, std::move(wobble)));
}

} // namespace

Tween Move(const Ref<Node>& node, Vec3 to, float seconds) {
    return Change(node, &Node::GetPosition, &Node::SetPosition, to, seconds);
}

Tween MoveLocal(const Ref<Node>& node, Vec3 to, float seconds) {
    return Change(node, &Node::GetLocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveY(const Ref<Node>& node, float to, float seconds) {
    // x and z are read afresh at each step, so something else can move the node sideways
    // meanwhile.
    const auto setHeight = [node](float y) { node->SetPosition({node->GetPosition().x, y, node->GetPosition().z}); };
    return To(node, [node] { return node->GetPosition().y; }, setHeight, to, seconds);
}

// The path is in world space, and the node is put on it whatever its position was before.
Tween MoveAlong(const Ref<Node>& node, Spline path, float seconds) {
    return Between(node, 0.0f, 1, seconds,
                   [node, path = std::move(path)](float share) { node->SetPosition(path.GetPoint(share)); });
}

Tween MoveAlongLocal(const Ref<Node>& node, Spline path, float seconds, float lookAhead) {
    return Between(node, 0.0f, 1, seconds, [node, path = std::move(path), lookAhead](float share) {
        node->SetLocalPosition(path.GetPoint(share));
        // The direction is measured from the position just set, so that has to come first. At the
        // end of an open path the point ahead is clamped to the last one, no direction is left,
        // and the node keeps its rotation.
        if (const Vec3 ahead = Math::Normalized(path.GetPoint(share + lookAhead) - node->GetLocalPosition());
            ahead != Vec3{})
            node->SetLocalRotation(Math::LookRotation(ahead));
    });
}

Tween Rotate(const Ref<Node>& node, Quat to, float seconds) {
    return Change(node, &Node::GetRotation, &Node::SetRotation, to, seconds);
}

Tween RotateLocal(const Ref<Node>& node, Quat to, float seconds) {
    return Change(node, &Node::GetLocalRotation, &Node::SetLocalRotation, to, seconds);
}

Tween Scale(const Ref<Node>& node, Vec3 to, float seconds) {
    return Change(node, &Node::GetLocalScale, &Node::SetLocalScale, to, seconds);
}

// Scales evenly: 0.5 means 0.5 on all three axes.
Tween Scale(const Ref<Node>& node, float to, float seconds) {
    return Scale(node, Vec3{to}, seconds);
}

Tween PunchPosition(const Ref<Node>& node, Vec3 offset, float seconds, int vibrato, float elasticity) {
    return SwingVector(node, &Node::GetLocalPosition, &Node::SetLocalPosition,
                       Wobble::Punch(offset, seconds, vibrato, elasticity));
}

// The offset is in degrees on each axis and is added as a turn, so it cannot go through
// `SwingVector` as the other punches do.
Tween PunchRotation(const Ref<Node>& node, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return SwingRotation(node, Wobble::Punch(degrees, seconds, vibrato, elasticity));
}

Tween PunchScale(const Ref<Node>& node, Vec3 growth, float seconds, int vibrato, float elasticity) {
    return SwingVector(node, &Node::GetLocalScale, &Node::SetLocalScale,
                       Wobble::Punch(growth, seconds, vibrato, elasticity));
}

Tween ShakePosition(const Ref<Node>& node, Vec3 strength, float seconds, ShakeStyle style) {
    return SwingVector(node, &Node::GetLocalPosition, &Node::SetLocalPosition, Wobble::Shake(strength, seconds, style));
}

Tween ShakeRotation(const Ref<Node>& node, Vec3 degrees, float seconds, ShakeStyle style) {
    return SwingRotation(node, Wobble::Shake(degrees, seconds, style));
}

Tween ShakeScale(const Ref<Node>& node, Vec3 strength, float seconds, ShakeStyle style) {
    return SwingVector(node, &Node::GetLocalScale, &Node::SetLocalScale, Wobble::Shake(strength, seconds, style));
}

} // namespace Engine::Tweens
