#include "menu/debug/DebugGameResultOptions.h"

#include "app/shell/boot/SceneNames.h"
#include "app/shell/state/GameInfo.h"
#include "app/shell/state/ProjectInfo.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/round_end/MatchOutcomeService.h"

namespace Main {

void DebugGameResultOptions::OnReady() {
    DebugPage page{"Game Result"};
    page.AddAction("Simulate Win", [this] { SimulateResult(GameResult::Win); });
    page.AddAction("Simulate Lose", [this] { SimulateResult(GameResult::Lose); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugGameResultOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

void DebugGameResultOptions::SimulateResult(GameResult result) const {
    const TourData* tour = _rewardPathUnlockInfo->GetLastTourUnlocked();
    _gameInfo->GameModeTrigger = GameModeTrigger::Campaign;
    _gameInfo->SetRewards(tour->WinRewards, tour->LoseRewards);
    // Settled as a match's end is, so that the menu takes it in the same way.
    _outcomes->Conclude(result);
    // The tester wants to see the menu take in the result, not the console.
    System<DebugConsole>().Hide();
    _projectInfo->RefreshContext(ContextType::Game);
    Scenes::Load(SceneNames::Menu);
}

} // namespace Main
