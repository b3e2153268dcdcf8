#pragma once

#include "app/Prelude.h"
#include "app/shell/state/GameResult.h"

namespace App {
class ProjectInfo;
}

namespace Challenges {

/// The debug console's page for challenges: play a result without the match, and start them all over.
class DebugChallengesOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

private:
    void SimulateChallenges(App::GameResult result);
    void ResetChallenges();

    Inject<App::ProjectInfo> _projectInfo{this};
};

} // namespace Challenges
