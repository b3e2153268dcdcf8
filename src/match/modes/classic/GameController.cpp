/*
 * Runs a match between teams as a series of rallies. OnInitialize creates the agents and listens
 * for destroyed balls; each such ball leads through ResetAndServe to RunServe, unless the match is
 * decided. One handle holds the current preparation, so that a new rally or a respawn can stop it.
 * CompleteGame either ends the match or just clears the balls.
 */
#include "match/modes/classic/GameController.h"

#include "match/abilities/AbilityController.h"
#include "match/agents/AgentSpawnPoint.h"
#include "match/modes/helpers/AgentCommands.h"

namespace Game::Classic {

void GameController::OnInitialize() {
    for (const Ref<AgentSpawnPoint>& point : _oneGroup->GetComponentsInChildren<AgentSpawnPoint>()) {
        // The first spawn point of the player's team makes the player. Once Current is set,
        // further points of that team make ordinary agents.
        const bool isPlayer = !_agentManager->Current && point->TeamId == _playerTeamId;
        const Node& marker = point->GetNode();
        AgentCommands::Respawn(CreateAgent(isPlayer, point->TeamId), marker.GetPosition(), marker.GetRotation());
    }
    _ballManager->OnBallDestroyed.Subscribe(this, [this] {
        // A team that is down must not reach TakeNextServer, which throws when nobody in the team
        // is alive.
        if (!IsOver() && !_agentManager->IsAnyTeamDown())
            StartRally(ResetAndServe());
    });
}

void GameController::PopulateAbility(Combat::AbilityController& ability, AgentController& owner) {
    // At either side wall, in the other team's half.
    const auto pickPortalExit = [arena = Ref<ArenaManager>{_arenaManager},
                                 isPlayer = IsPlayer(owner)](const BallController& ball) {
        constexpr float Margin = 0.2f;
        // Read at each pick, so a layout changed since then counts. The size is measured from the
        // centre: with a half.y of 10, the player's portals open between z = 0.2 and z = 9.8.
        const Vec2 half = arena->CurrentLayout->XZSize;
        const float x = Random::Shared().Value() > 0.5f ? -half.x : half.x;
        const float farthest = isPlayer ? half.y - Margin : Margin - half.y;
        return Vec3{x, ball.GetPosition().y, Math::Lerp(Margin, farthest, Random::Shared().Value())};
    };
    ability.SetTargeting(Combat::AbilityTargeting::AtOpponents(&owner, _agentManager, _ballManager, pickPortalExit));
}

void GameController::StartRally(Routine preparation) {
    // Two preparations side by side would each take a server and serve a ball.
    _preparation.Stop();
    _preparation = StartRoutine(std::move(preparation));
}

Routine GameController::ResetAndServe() {
    co_await Wait::Seconds(_delayBeforeTeleport);
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        // Controls stay off through the move back; RunServe gives them out again.
        AgentCommands::SetControlsEnabled(*agent, false);
        agent->IsAlive() ? AgentCommands::ReturnToSpawn(*agent) : AgentCommands::Withdraw(*agent);
    }
    co_await RunServe();
}

Routine GameController::RunServe() {
    const AgentController& server = TakeNextServer();
    _joystick->SetJoystickVisible(true);
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        // The server is left out here, so the others can already move while the serve is being
        // prepared.
        if (agent != &server && agent->IsAlive())
            AgentCommands::SetControlsEnabled(*agent, true);
    }
    co_await Serve(co_await PrepareServe(server));
}

const AgentController& GameController::TakeNextServer() {
    // The exchange returns the team whose turn it is and stores the one after: with two teams, 0
    // serves and 1 is stored, then 1 serves and 0 is stored.
    const int teamId = std::exchange(_servingTeamId, (_servingTeamId + 1) % _agentManager->GetTeamCount());
    const int teamSize = _agentManager->GetAgentCountByTeamId(teamId);
    int& next = _serviceByTeam[teamId];
    // Goes round the team once at most, from its stored place, and skips the dead. In a team of
    // three with next at 2 and that agent dead, agent 0 serves and 1 is stored.
    for (int tried = 0; tried < teamSize; ++tried) {
        const AgentController& agent = _agentManager->GetAgentById(_agentManager->GetAgentInTeamAt(teamId, next));
        next = (next + 1) % teamSize;
        if (agent.IsAlive())
            return agent;
    }
    throw std::logic_error{fmt::format("Team {} has nobody left to serve", teamId)};
}

void GameController::CompleteGame(AgentController& /*agent*/, std::optional<GameResult> result) {
    if (result) {
        EndMatch(*result);
    } else if (_agentManager->IsAnyTeamDown()) {
        const bool hasWon = _agentManager->GetWinningTeamId() == _agentManager->GetCurrentTeamId();
        EndMatch(hasWon ? GameResult::Win : GameResult::Lose);
    } else {
        ClearBalls();
    }
}

Routine GameController::StartRespawn() {
    // Stopped before the balls are cleared, or a serve still under way could bring out another
    // one.
    _preparation.Stop();
    ClearBalls();
    co_await BaseGameController::StartRespawn();
}

void GameController::OnGameReset(AgentController& agent) {
    AgentCommands::SetControlsEnabled(agent, false);
    // Only the player is revived. Controls stay off for everybody, because OnGameResumed starts
    // RunServe, which hands them out.
    if (IsPlayer(agent))
        Revive(agent);
    else
        AgentCommands::ReturnToSpawn(agent);
    agent.HitEnabled = true;
}

} // namespace Game::Classic
