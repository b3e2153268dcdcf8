#pragma once

#include "engine/render/cameras/TargetGroup.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// Where a camera stands and what it takes in.
struct Shot {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 45;
};

/// A way of filming that a `CameraRig` can cut or blend to. It moves its own node; without a target it stays put.
class VirtualCamera : public Component {
public:
    /// The highest among the enabled ones is live, and of equals the one enabled last.
    int priority = 0;
    float fieldOfView = 45;
    /// Real seconds that the rig takes to come to this shot; 0 is a cut.
    float blendTime = 0.6f;
    Ease blendEase = Ease::InOutSine;

    /// It keeps `followOffset` from this, along the world's axes or, if it `turnsWithTarget`, the target's.
    OptionalRef<Node> follow;
    Vec3 followOffset{0, 10, -10};
    bool turnsWithTarget = false;
    /// For each axis, how much of the target's way from the origin it goes too: less than 1 keeps a small stage in
    /// view.
    Vec3 followShare{1};
    /// For each axis, the seconds in which it all but catches up.
    Vec3 damping;

    OptionalRef<Node> lookAt;
    Vec3 lookOffset;

    /// Instead of following, it backs away from the group's centre until all of the group is in the picture.
    OptionalRef<TargetGroup> targetGroup;
    FloatRange distance{10, 40};
    /// The share of the picture that the group may fill.
    float framing = 0.85f;

    /// A steady tremble of about this many degrees, in real time.
    float amplitudeGain = 0;
    float noiseFrequency = 14;

    /// Moves on by that many seconds. `halfExtent` is as for a `Lens`.
    void Track(float deltaTime, Vec2 halfExtent);
    /// The next move goes straight to its targets.
    void Snap() { _isSettled = false; }
    /// With its tremble.
    Shot GetShot() const;

    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(VirtualCamera, (Component), priority, fieldOfView, blendTime, blendEase, follow, followOffset,
             turnsWithTarget, followShare, damping, lookAt, lookOffset, targetGroup, distance, framing, amplitudeGain,
             noiseFrequency)

private:
    std::optional<Vec3> GetGoal(Vec2 halfExtent) const;

    bool _isSettled = false;
};

} // namespace Engine
