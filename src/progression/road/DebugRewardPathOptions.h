#pragma once

#include "app/Prelude.h"

// clang-format off
namespace App { struct CurrencyDatabase; class ProjectInfo; class SceneLoader; }
namespace Core { class CurrencySave; }
namespace Rewards { class RewardProcessor; }
// clang-format on

namespace Progression {

class RewardPathManager;
class RewardPathSave;
class RewardPathUnlockInfo;
class RewardPathUtil;

/// The debug console's page "Reward Path", which moves the player along the trophy road without playing. Its claims
/// do not look at what was claimed before, so they may grant an entry again.
class DebugRewardPathOptions : public Object, public IInjectionReady {
public:
    static constexpr const char* Source = "sr_options";

    /// The page goes with this object.
    void OnReady() override;

private:
    void UnlockAll();
    void UnlockAtCount(int trophies);
    void Reset();
    void ProcessClaims();
    void ReloadMenu();

    Inject<RewardPathSave> _rewardPathSave{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<RewardPathUtil> _rewardPathUtil{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<RewardPathManager> _rewardPathManager{this};
    Inject<ProjectInfo> _projectInfo{this};
    Inject<SceneLoader> _sceneLoader{this};

    int _trophyTarget = 0;
};

} // namespace Progression
