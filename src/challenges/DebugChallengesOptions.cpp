#include "challenges/DebugChallengesOptions.h"

#include "app/shell/boot/SceneNames.h"
#include "app/shell/state/ProjectInfo.h"
#include "challenges/ChallengesSave.h"
#include "challenges/ChallengesService.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"

namespace Challenges {

void DebugChallengesOptions::OnReady() {
    DebugPage page{"Challenges"};
    page.AddAction("Simulate Win", [this] { SimulateChallenges(App::GameResult::Win); });
    page.AddAction("Simulate Lose", [this] { SimulateChallenges(App::GameResult::Lose); });
    page.AddAction("Reset Challenges", [this] { ResetChallenges(); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugChallengesOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

void DebugChallengesOptions::SimulateChallenges(App::GameResult result) {
    const Injector& injector = InjectionContainer::GetInjector();
    const Ref<ChallengesService> service = injector.Get<ChallengesService>();
    const Ref<IChallengesHub> hub = injector.Get<IChallengesHub>();
    if (!service || !hub || !hub->IsHubOpen())
        return;
    System<DebugConsole>().Hide();
    service->ResetChallengeData(result);
    hub->Refresh();
    // Recorded as after a real match; the result belongs to the simulated challenge alone.
    service->ProcessPendingResult().Forget();
}

void DebugChallengesOptions::ResetChallenges() {
    if (const Ref<ChallengesSave> save = InjectionContainer::GetInjector().Get<ChallengesSave>())
        save->ResetSave();
    _projectInfo->RefreshContext(ContextType::Boot);
    Scenes::Load(SceneNames::Menu);
}

} // namespace Challenges
