/*
 * Fills a debug console page with shortcuts that end or speed up a match. They work through the
 * ordinary Damage and Hit calls, so walls raise their usual events.
 */
#include "match/modes/wall_smash/DebugWallSmashOptions.h"

#include "engine/debug/DebugConsole.h"
#include "match/modes/wall_smash/AreaManager.h"

namespace Game::WallSmash {

void DebugWallSmashOptions::OnReady() {
    DebugPage page{GetCategoryName()};
    page.AddAction("Win", [this] { TriggerWinForAgent(*_agentManager->Current); });
    page.AddAction("Lose", [this] { Lose(); });
    page.AddAction("Knock Out Player", [this] { KnockOutPlayer(); });
    page.AddAction("Smash Every Front Wall", [this] { SmashEveryFrontWall(); });
    AddOptions(page);
    // The actions capture this object, so OnUnbind has to take the page out again before the
    // object goes.
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugWallSmashOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

void DebugWallSmashOptions::TriggerWinForAgent(const AgentController& agent) const {
    for (const Ref<WallController>& wall : _areaManager->GetAreaByAgent(agent).GetWalls()) {
        // Damage equal to the remaining health brings the wall down in one call.
        if (wall->IsStanding())
            wall->Damage(wall->GetHp());
    }
}

void DebugWallSmashOptions::SmashEveryFrontWall() const {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        const auto& walls = _areaManager->GetAreaByAgent(*agent).GetWalls();
        if (const auto front = std::ranges::find_if(walls, &WallController::IsStanding); front != walls.end())
            (*front)->Damage((*front)->GetHp());
    }
}

void DebugWallSmashOptions::Lose() const {
    std::vector<Ref<AgentController>> opponents = _agentManager->GetAgents();
    // With the player taken out, the random pick can only fall on an opponent. A player alone is
    // knocked out instead.
    std::erase(opponents, _agentManager->Current);
    if (opponents.empty())
        return KnockOutPlayer();
    TriggerWinForAgent(*Random::Shared().Pick(opponents));
}

void DebugWallSmashOptions::KnockOutPlayer() const {
    AgentController& player = *_agentManager->Current;
    // Worth the whole Hp stat, not just the health that is left.
    player.Hit({player.StatProvider.GetStatValue(_statDatabase->Hp), &player.GetNode()});
}

} // namespace Game::WallSmash
