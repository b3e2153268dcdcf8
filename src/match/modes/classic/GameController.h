#pragma once

#include "match/arena/ArenaManager.h"
#include "match/modes/BaseGameController.h"

namespace Game::Classic {

/// Two teams across a court. They take turns to serve, a smash ends the rally, and a team with nobody left loses.
class GameController final : public BaseGameController {
    std::string GetModeName() const override { return "1v1"; }
    /// After a loss too, on purpose: reports are keyed on it.
    std::string GetInterstitialPlacement() const override { return "classic_game_win"; }

    void OnInitialize() override;
    void PopulateAbility(Combat::AbilityController& ability, AgentController& owner) override;
    void OnPlayStart() override { StartRally(RunServe()); }
    void CompleteGame(AgentController& agent, std::optional<GameResult> result) override;

    Routine StartRespawn() override;
    void OnGameReset(AgentController& agent) override;
    void OnGameResumed() override { StartRally(RunServe()); }

    /// In place of any that was being got ready.
    void StartRally(Routine preparation);
    Routine RunServe();
    Routine ResetAndServe();
    const AgentController& TakeNextServer();

    Inject<ArenaManager> _arenaManager{this};

    /// Holds the `AgentSpawnPoint`s: an agent for each.
    Ref<Node> _oneGroup;
    int _playerTeamId = 0;

    RoutineHandle _preparation;
    int _servingTeamId = 0;
    /// Each team's next server, as an index among its agents.
    std::map<int, int> _serviceByTeam;

    DESCRIBE(GameController, (BaseGameController), _oneGroup, _playerTeamId)
};

} // namespace Game::Classic
