/*
 * Runs a match on the day's own wall counts and ends it through Finish: a win when the player's
 * area is done, a loss when another agent's is. A respawn shows the overview for its duration, and
 * OnGameReset hides it before reviving the agent and starting its serve.
 */
#include "match/modes/wall_smash/DailyGameController.h"

namespace Game::DailyWallSmash {

const std::vector<int>& GameController::GetWallShotCounts() const {
    return _gameInfo->WallShotCounts.empty() ? _wallSmashSettings->GetWallShotCounts() : _gameInfo->WallShotCounts;
}

void GameController::SetupWalls(AreaController& area, const AgentController& agent, float /*attackBeforeBonus*/) {
    area.SetupWalls(GetWallShotCounts(), agent);
}

// Only the player's area counts as a win: a computer's would finish the player's challenge for them.
void GameController::OnAreaFinished(AgentController& agent) {
    const bool isPlayer = IsPlayer(agent);
    Finish(agent, isPlayer ? GameResult::Win : GameResult::Lose, isPlayer);
}

void GameController::CompleteGame(AgentController& agent, std::optional<GameResult> result) {
    // A call that brings no result counts as a loss.
    Finish(agent, result.value_or(GameResult::Lose), false);
}

Routine GameController::StartRespawn() {
    ShowOverview(true);
    co_await BaseWallSmashController::StartRespawn();
}

void GameController::OnGameReset(AgentController& agent) {
    ShowOverview(false);
    Revive(agent);
    StartServe(agent);
}

} // namespace Game::DailyWallSmash
