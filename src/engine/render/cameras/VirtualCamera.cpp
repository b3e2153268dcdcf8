/*
 * Moves a virtual camera's node towards a goal set by its group or followed node, then turns it to
 * its look target. `Track` changes the node, whereas `GetShot` only reads it and adds the tremble
 * to the copy, so trembling never accumulates.
 */
#include "engine/render/cameras/VirtualCamera.h"

#include "engine/render/Roster.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// Wanders smoothly in -1..1, turning about once for each unit of time.
float Wobble(double time, double seed) {
    const double angle = time * Math::Pi;
    return static_cast<float>(0.65 * std::sin(angle * (1 + 0.17 * seed) + seed) +
                              0.35 * std::sin(angle * 2.31 + 3 * seed));
}

/// The share of the way that is covered in this step, when a hundredth is to be left after `seconds`.
float GetCatchUp(float seconds, float deltaTime) {
    // Half of `seconds` leaves 0.01^0.5 = 0.1 of the way. Two half steps leave as much as one
    // whole step, so the frame rate does not alter the pace towards a resting goal.
    return seconds > 0 ? 1 - std::pow(0.01f, deltaTime / seconds) : 1;
}

} // namespace

void VirtualCamera::Track(float deltaTime, Vec2 halfExtent) {
    Node& node = GetNode();
    if (const std::optional<Vec3> goal = GetGoal(halfExtent)) {
        const Vec3 share(GetCatchUp(damping.x, deltaTime), GetCatchUp(damping.y, deltaTime),
                         GetCatchUp(damping.z, deltaTime));
        // The first move after `Snap` ignores damping.
        node.SetPosition(_isSettled ? glm::mix(node.GetPosition(), *goal, share) : *goal);
        _isSettled = true;
    }
    // Turning comes after moving, because the direction depends on the new position.
    if (lookAt)
        node.LookAt(lookAt->GetPosition() + lookOffset);
}

Shot VirtualCamera::GetShot() const {
    Shot shot{GetNode().GetPosition(), GetNode().GetRotation(), fieldOfView};
    if (amplitudeGain != 0) {
        const double time = Time::GetUnscaledTime() * noiseFrequency;
        shot.rotation *= Math::FromEuler(Vec3(Wobble(time, 1), Wobble(time, 2), Wobble(time, 3) / 2) * amplitudeGain);
    }
    return shot;
}

void VirtualCamera::OnEnable() {
    Snap();
    Roster<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Remove(*this);
}

std::optional<Vec3> VirtualCamera::GetGoal(Vec2 halfExtent) const {
    if (targetGroup) {
        const Vec3 center = targetGroup->GetCenter() * followShare + lookOffset;
        // Shrinking the half extent by `framing` leaves a margin, as the group then needs a
        // greater distance.
        const float fitting = targetGroup->GetFittingDistance(center, GetNode().GetRotation(), halfExtent * framing);
        return center - GetNode().GetForward() * std::clamp(fitting, distance.min, distance.max);
    }
    if (follow)
        return follow->GetPosition() * followShare +
               (turnsWithTarget ? follow->GetRotation() * followOffset : followOffset);
    return std::nullopt;
}

} // namespace Engine
