#pragma once

#include "framework/configs/HalyxConfigWrapper.h"
#include "progression/road/RewardPathData.h"

namespace Progression {

struct RewardPathConfigData {
    /// Empty for the default road.
    std::string rewardPathId;

    DESCRIBE(RewardPathConfigData, (), rewardPathId)
};

class RewardPathConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<RewardPathConfigData> {
public:
    RewardPathConfigs() : HalyxConfigWrapper("Reward Path Configs", "RewardPathConfigData") {}
};

/// Knows which trophy road is in force.
class RewardPathManager : public Object, public IInjectionReady {
public:
    bool IsReady() const { return _isReady; }
    /// The default road when the remote setting names one that does not exist.
    const RewardPathData& GetCurrentPath() const;

    void OnReady() override { _isReady = true; }

private:
    Inject<const RewardPathDatabase> _database{this};
    Inject<RewardPathConfigs> _configs{this};
    bool _isReady = false;
    /// Named in the log once.
    mutable std::string _unknownPathId;
};

} // namespace Progression
