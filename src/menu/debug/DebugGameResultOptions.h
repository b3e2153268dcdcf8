#pragma once

#include "app/Prelude.h"
#include "app/shell/state/GameResult.h"

// clang-format off
namespace App { class GameInfo; class ProjectInfo; }
namespace Progression { class RewardPathUnlockInfo; }
namespace Main { class MatchOutcomeService; }
// clang-format on

namespace Main {

/// The debug console's page "Game Result": ends a campaign match that was never played, grants what the tour pays
/// for it, and comes back to the menu as a match would.
class DebugGameResultOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

    void SimulateResult(GameResult result) const;

private:
    Inject<GameInfo> _gameInfo{this};
    Inject<ProjectInfo> _projectInfo{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<MatchOutcomeService> _outcomes{this};
};

} // namespace Main
