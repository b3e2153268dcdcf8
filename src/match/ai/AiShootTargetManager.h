#pragma once

#include "match/ai/AiSettingsData.h"
#include "match/balls/BallController.h"

namespace Game {

/// Something worth sending a ball through: a pick-up or a gate.
class IAiShootTarget {
public:
    virtual ~IAiShootTarget() = default;

    virtual const Node& GetTransform() const = 0;
};

/// Aims the computer's shots: past obstacles, and now and then at what has registered itself here.
class AiShootTargetManager final : public Object {
public:
    void Register(Ref<IAiShootTarget> target) { _aiShootTargets.push_back(std::move(target)); }
    void Unregister(const Ref<IAiShootTarget>& target);

    Vec3 GetDirection(const BallController& ball, Vec3 origin, float skillLevel) const;

private:
    std::optional<Vec3> AimAtTarget(Vec3 origin, Vec3 plainAim) const;

    Inject<const AiSettingsData> _settings{this};
    std::vector<Ref<IAiShootTarget>> _aiShootTargets;
};

} // namespace Game
