#include "match/modes/wall_smash/chained/WallStack.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/UiTweens.h"
#include "match/agents/AgentManager.h"

namespace Game::DailyWallSmash {

namespace {

constexpr float SliderDuration = 0.25f;

} // namespace

void WallStack::Awake() {
    for (const Ref<Wall>& wall : walls) {
        wall->OnWallHPUpdated.Subscribe(this, &WallStack::OnWallHPupdated);
        wall->OnWallInitialized.Subscribe(this, &WallStack::OnWallInitialized);
    }
}

void WallStack::OnWallInitialized(int maxHp) {
    TotalWallHP += maxHp;
    slider->SetValueWithoutNotify(0);
    FollowLinkedAgent();
}

void WallStack::FollowLinkedAgent() {
    if (!CMWin || !LinkedSpawnedPoint)
        return;
    // A stack may stand in a scene without a match, or before its agent has come.
    const Ref<AgentManager> agents = Scenes::FindFirst<AgentManager>();
    const int id = LinkedSpawnedPoint->TeamId;
    if (agents && id >= 0 && id < agents->GetAgentCount())
        CMWin->follow = &agents->GetAgentById(id).GetNode();
}

void WallStack::OnWallHPupdated(int /*hp*/) {
    int left = 0;
    for (const Ref<Wall>& wall : walls)
        left += wall->GetHP();
    // Walls that all started at 0 have nothing left to lose.
    const float lost = TotalWallHP > 0 ? 1 - static_cast<float>(left) / static_cast<float>(TotalWallHP) : 1;
    Tweens::Complete(slider);
    Tweens::FillTo(slider, lost, SliderDuration);
}

void WallStack::OnLastWallDestroyed() {
    WinCam->SetActive(true);
}

} // namespace Game::DailyWallSmash
