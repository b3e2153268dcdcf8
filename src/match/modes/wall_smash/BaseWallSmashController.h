#pragma once

#include "engine/render/cameras/VirtualCamera.h"
#include "match/modes/BaseGameController.h"
#include "match/modes/wall_smash/AreaManager.h"

namespace Game::WallSmash {

/// What the race and the daily Wall Smash share. Every agent has an area of its own, with its walls and a ball that
/// always comes back to it. An agent serves, strikes the ball at its walls, and serves again after a smash; the first
/// whose walls are all down has finished, and walks to the podium.
///
/// Each agent has at most one ball: a serve clears whatever ball the agent still has.
class BaseWallSmashController : public BaseGameController {
protected:
    std::string GetInterstitialPlacement() const override { return "wall_smash_win"; }
    std::optional<int> GetResultPlace() const override;

    void OnInitialize() override;
    void PopulateAbility(Combat::AbilityController& ability, AgentController& owner) override;
    Task<> ShowStartScreen() override;
    void OnPlayStart() override;

    /// Gives the area's walls their health. A computer's agent has its attack bonus by now.
    virtual void SetupWalls(AreaController& area, const AgentController& agent, float attackBeforeBonus) = 0;
    /// That agent's walls are all down.
    virtual void OnAreaFinished(AgentController& agent) = 0;

    /// The agents, the best first: the further their walls are down, the better.
    std::vector<Ref<AgentController>> GetRanking() const;
    AreaController& GetArea(const AgentController& agent) const { return _areaManager->GetAreaByAgent(agent); }
    /// Clears the agent's ball, if it has one, and has it serve a new one.
    void StartServe(AgentController& agent);
    /// Its ball is cleared, and any serve that it was getting ready.
    void CallOffServe(const AgentController& agent);
    /// Ends the match with that result, and shows that agent; a winner walks to the podium first.
    void Finish(AgentController& shown, GameResult result, bool walksToPodium);
    void ShowOverview(bool isShown);

    Inject<const WallSmashSettingsData> _wallSmashSettings{this};
    Inject<AreaManager> _areaManager{this};

private:
    void AddAgent(int teamId, AreaController& area);
    void OnSmashed(Ref<AgentController> agent);
    Routine ReturnAfterSmash(Ref<AgentController> agent);
    Routine RunServe(Ref<AgentController> agent);
    Routine RunFinish(Ref<AgentController> shown, bool walksToPodium);

    /// By team id, which is also the area's place in this list.
    std::vector<Ref<AreaController>> _areas;
    /// Follows the winner at the end; switched off during play.
    Ref<VirtualCamera> _endSequenceCamera;
    Ref<Node> _rewardArea;
    /// Shows the arena while the player is out.
    Ref<Node> _overviewCam;
    /// Of the computer's agents; the player's is the ball manager's choice.
    Prefab<BallController> _opponentBall;
    /// The attack of a computer's agent of full skill, as a multiple of its own.
    float _aiAttackMultiplier = 1;
    /// Seconds after which the walk to the podium ends, wherever the winner has got to.
    float _longestWalk = 3.5f;

    OrderedMap<const AgentController*, RoutineHandle> _serves;
    /// Those whose serve is waiting for its ball to arrive.
    std::set<int> _awaitingBall;

    DESCRIBE(BaseWallSmashController, (BaseGameController), _areas, _endSequenceCamera, _rewardArea, _overviewCam,
             _opponentBall, _aiAttackMultiplier, _longestWalk)
};

} // namespace Game::WallSmash
