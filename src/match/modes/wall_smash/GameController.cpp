/*
 * Runs the race from building the walls to its end. A finished area or a quit ends it through
 * Finish and then knocks out the other agents, while CompleteGame brings a knocked-out agent back
 * after a delay.
 */
#include "match/modes/wall_smash/GameController.h"

#include "match/modes/helpers/AgentCommands.h"

namespace Game::WallSmash {

void GameController::SetupWalls(AreaController& area, const AgentController& /*agent*/, float attackBeforeBonus) {
    area.InitializeWalls(_wallSmashSettings->GetWallShotCounts(), attackBeforeBonus);
}

void GameController::OnAreaFinished(AgentController& agent) {
    Finish(agent, IsPlayer(agent) ? GameResult::Win : GameResult::Lose, true);
    KnockOutTheRest(agent);
}

void GameController::Quit() {
    // Takes the first agent in the ranking who is not the player, even if the player is ahead.
    // With no such agent, the player stands in.
    const Ref<AgentController> leader = [this] {
        for (const Ref<AgentController>& agent : GetRanking()) {
            if (!IsPlayer(*agent))
                return agent;
        }
        return Ref<AgentController>{_agentManager->Current};
    }();
    Finish(*leader, GameResult::Lose, leader->IsAlive());
    KnockOutTheRest(*leader);
}

void GameController::KnockOutTheRest(const AgentController& winner) const {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        if (agent != &winner && agent->IsAlive())
            agent->Hit({agent->StatProvider.GetStatValue(_statDatabase->Hp), &agent->GetNode()});
    }
}

void GameController::CompleteGame(AgentController& agent, std::optional<GameResult> /*result*/) {
    if (IsPlayer(agent)) {
        ShowOverview(true);
        _uiFrame->Open(_screens.Respawn);
        _joystick->SetJoystickVisible(false);
    }
    // Any serve under way is dropped here, because ReturnAfterDeath starts a new one.
    CallOffServe(agent);
    StartRoutine(ReturnAfterDeath(&agent));
}

// The agent is taken by value, so the coroutine keeps its own handle during the wait.
Routine GameController::ReturnAfterDeath(Ref<AgentController> agent) {
    co_await Wait::Seconds(_delayAfterDead);
    if (IsPlayer(*agent)) {
        _uiFrame->Close(_screens.Respawn.GetComponentType());
        ShowOverview(false);
        _joystick->SetJoystickVisible(true);
    }
    Revive(*agent);
    StartServe(*agent);
}

} // namespace Game::WallSmash
