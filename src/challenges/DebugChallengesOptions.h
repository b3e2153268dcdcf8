#pragma once

#include "app/Prelude.h"
#include "app/shell/state/GameResult.h"
#include "challenges/ChallengeData.h"

namespace App {
class ProjectInfo;
}

namespace Challenges {

/// The debug console's page for challenges: play a result without the match, start them all over, and list a long
/// path to see what a crowded hub costs.
class DebugChallengesOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

private:
    void SimulateChallenges(App::GameResult result);
    void ResetChallenges();
    /// Appends that many open copies of the permanent challenges (none waits for another), for this run only.
    void AddCopies(int count);

    Inject<App::ProjectInfo> _projectInfo{this};
    int _copyCount = 15;
    std::vector<Owned<ChallengeData>> _copies;
};

} // namespace Challenges
