#pragma once

#include "match/arena/ArenaController.h"
#include "match/arena/WallBumper.h"
#include "match/balls/ITargetManager.h"
#include "match/modes/BaseGameController.h"

namespace Game::Deathmatch {

/// Everybody for themselves in a ring. One ball goes after each in turn, and starts stronger as the match wears on.
class GameController final : public BaseGameController {
public:
    void Update() override;

private:
    std::string GetModeName() const override { return "deathmatch"; }
    /// A winner is still alive and so comes second, on purpose: reports are keyed on it.
    std::optional<int> GetResultPlace() const override { return CountAliveAgents() + 1; }
    std::string GetInterstitialPlacement() const override { return "deathmatch_win"; }

    void OnInitialize() override;
    void PopulateAbility(Combat::AbilityController& ability, AgentController& owner) override;
    void OnPlayStart() override { StartMiddleBall(); }
    void CompleteGame(AgentController& agent, std::optional<GameResult> result) override;

    Routine StartRespawn() override;
    void OnRespawnStart() override { _unFreezeMotion.Play(); }
    void OnGameReset(AgentController& agent) override;
    void OnGameResumed() override { StartMiddleBall(); }

    void PlaceBumpers() const;
    void AddAgent(int teamId);
    int CountAliveOpponents() const { return CountAliveAgents() - (_agentManager->Current->IsAlive() ? 1 : 0); }

    /// Unless there is one, or nobody to play it with.
    void StartMiddleBall();
    Routine RunMiddleBall();
    float GetStartAttack() const;

    Routine RecoverFromSmash(Ref<AgentController> agent);
    Routine Eliminate(Ref<AgentController> agent);

    Inject<ITargetManager> _targetManager{this};
    Inject<const BallSettingsData> _ballSettings{this};
    Inject<ArenaController> _arena{this};

    Prefab<WallBumper> _wallBumperTemplate;
    /// With the player, whose team is also their place round the ring.
    int _agentCount = 0;
    int _playerTeamId = 0;
    /// A new ball's attack, as a share of the greatest health, follows this curve over that many seconds of play up to
    /// that multiplier.
    Curve _startAtkCurve;
    float _startAtkTimeThreshold = 120;
    float _maxStartAtkMultiplier = 0.5f;

    RoutineHandle _middleBall;
    /// With a ball in play.
    float _elapsedTime = 0;

    DESCRIBE(GameController, (BaseGameController), _wallBumperTemplate, _agentCount, _playerTeamId, _startAtkCurve,
             _startAtkTimeThreshold, _maxStartAtkMultiplier)
};

} // namespace Game::Deathmatch
