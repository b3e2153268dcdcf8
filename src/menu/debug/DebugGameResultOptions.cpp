#include "menu/debug/DebugGameResultOptions.h"

#include "app/shell/boot/SceneNames.h"
#include "app/shell/state/GameInfo.h"
#include "app/shell/state/ProjectInfo.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "rewards/granting/RewardProcessor.h"

namespace Main {

namespace {

constexpr const char* Placement = "debug";

} // namespace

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
    _gameInfo->GameResult = result;
    _gameInfo->GameModeTrigger = GameModeTrigger::Campaign;
    const TourData* tour = _rewardPathUnlockInfo->GetLastTourUnlocked();
    _rewardProcessor->ProcessRewardData(
        result == GameResult::Win ? tour->GetWinRewardData() : tour->GetLoseRewardData(), Placement);
    // The tester wants to see the menu take in the result, not the console.
    System<DebugConsole>().Hide();
    _projectInfo->RefreshContext(ContextType::Game);
    Scenes::Load(SceneNames::Menu);
}

} // namespace Main
