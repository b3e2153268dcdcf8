#pragma once

#include "app/shell/state/GameInfo.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "match/agents/AgentManager.h"
#include "match/balls/BallManager.h"
#include "match/input/JoystickInputController.h"
#include "match/modes/MatchScreens.h"
#include "match/modes/helpers/SmashPresenter.h"
#include "match/time/TimeScaleData.h"

// The course of a match, whatever its mode:
//
//     OnInitialize    the mode creates its agents
//     ShowStartScreen the start screen, the HUD, and a moment's wait, longer if a model is still on its way
//     OnPlayStart     the mode brings in the first ball, and from here on runs the play
//     CompleteGame    an agent is out: the mode carries on, or calls `EndMatch`
//     EndMatch        play stops; the outcome is settled, its rewards granted and saved with the result; then the
//                     banner, an ad, the result screen and the menu
//
// The screens of these moments are the mode's `MatchScreens`, which its scene names.
//
// A match ends once, and its end stops every routine of the controller. So whatever a mode means to do later, it does
// in a routine, and need not ask whether the match is still on.

// clang-format off
namespace App { class PlayerSave; class ProjectInfo; class SceneLoader; }
namespace Combat { class AbilityController; }
namespace Main { class MatchOutcomeService; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Game {

class AgentOutfitter;
class MatchAnalytics;
class RespawnOffer;

/// Runs a match from its set-up to the return to the menu. Each mode derives from it.
class BaseGameController : public Component, public IInjectionReady {
public:
    /// From the moment that its result is known.
    bool IsOver() const { return _isOver; }

    void OnReady() final;

protected:
    /// For analytics.
    virtual std::string GetModeName() const = 0;
    /// Where the player came, in a mode with more than two sides.
    virtual std::optional<int> GetResultPlace() const { return {}; }
    virtual std::string GetInterstitialPlacement() const = 0;

    virtual void OnInitialize() = 0;
    /// Gives an agent's new ability the mode's `AbilityTargeting`.
    virtual void PopulateAbility(Combat::AbilityController& ability, AgentController& owner) = 0;
    /// Ends when the screen has had its say: by default, once the start screen completes.
    virtual Task<> ShowStartScreen();
    virtual void OnPlayStart() = 0;
    /// That agent has died, or, with a result, the match is decided. Never called once it is over.
    virtual void CompleteGame(AgentController& agent, std::optional<GameResult> result) = 0;
    /// Ends when the player moves on from it.
    virtual Task<> ShowResultScreen();

    // In a match that allows it, the player's death leads here instead of to `CompleteGame`.
    virtual Routine StartRespawn();
    virtual float GetRespawnTime() const { return 3; }
    /// The ad has been watched, and the countdown begins.
    virtual void OnRespawnStart() {}
    /// For each agent in turn, when the countdown ends.
    virtual void OnGameReset(AgentController& /*agent*/) {}
    /// After the last of those.
    virtual void OnGameResumed() {}

    /// The player has left from the pause menu.
    virtual void Quit() { EndMatch(GameResult::Lose); }

    /// With its loadout and stats, and its controls switched off.
    AgentController& CreateAgent(bool isPlayer, int teamId);
    /// Gives it its full health, and stands it where it was put last.
    void Revive(AgentController& agent) const;
    bool IsPlayer(const AgentController& agent) const { return _agentManager->Current == &agent; }
    int CountAliveAgents() const;

    /// Ends once the ball is there, still and harmless.
    Task<Ref<BallController>> SpawnBall(Vec3 position, int targetId, Prefab<BallController> ballOverride = {});
    /// Readies the server, and spawns a ball in front of it.
    Task<Ref<BallController>> PrepareServe(const AgentController& server, Prefab<BallController> ballOverride = {});
    /// Lets the agent that a waiting ball is aimed at serve it, and puts it into play.
    Routine Serve(Ref<BallController> ball);
    /// Those in play, those that wait, and those still to come.
    void ClearBalls() const;
    void ClearBallAfter(const AgentController& target) const;

    void EndMatch(GameResult result);
    // The two halves of that, for a mode that has something to show in between.
    void StopPlay(GameResult result);
    void AnnounceResult();
    /// Grants what the result is worth and saves it with the result, once. `AnnounceResult` does it if the mode has
    /// not already, as one that shows something between the two halves does, so that a kill meanwhile loses nothing.
    void SettleOutcome();

    /// Opens one of the mode's `IMatchStepScreen`s, and ends when it completes.
    Task<Ref<UIScreen>> ShowUntilComplete(Prefab<UIScreen> screen);

    Inject<UIFrame> _uiFrame{this};
    Inject<GameInfo> _gameInfo{this};
    Inject<AgentManager> _agentManager{this};
    Inject<BallManager> _ballManager{this};
    Inject<JoystickInputController> _joystick{this};
    Inject<const AgentSettingsData> _agentSettings{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};

    /// Seconds for which a smashed agent lies there.
    float _delayBeforeTeleport = 2.5f;
    TimeScaleData _reviveAdSlowMotion;
    TimeScaleData _unFreezeMotion;
    MatchScreens _screens;

private:
    void ListenToMenus();
    void AbandonSetUp(const std::exception& error);
    Routine RunIntro();
    void OnSmashed(AgentController& victim, const SmashInfo& info);
    void OnDead(AgentController& agent);
    void ResumeAfterRespawn();
    void GiveUp();
    Task<> RunOutro();
    Task<> TakeAdBreak();

    Inject<PlayerSave> _playerSave{this};
    Inject<ProjectInfo> _projectInfo{this};
    Inject<SceneLoader> _sceneLoader{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<AgentOutfitter> _outfitter{this};
    Inject<MatchAnalytics> _analytics{this};
    Inject<RespawnOffer> _respawnOffer{this};
    Inject<Main::MatchOutcomeService> _outcomes{this};

    const UISettingsData* _uiSettings = nullptr;
    Ref<SmashPresenter> _smashPresenter;
    /// Otherwise every smash has the default effect.
    bool _smashFxEnabled = true;
    /// Seconds from the start screen to the first ball.
    float _delayIntroServe = 1;
    TimeScaleData _roundEndSlowMotion;

    std::vector<Task<>> _modelLoads;
    bool _isOver = false;
    bool _isSettled = false;
    /// Set as play stops; the outcome is made from it.
    GameResult _result = GameResult::Lose;

    DESCRIBE(BaseGameController, (Component), _delayBeforeTeleport, _reviveAdSlowMotion, _unFreezeMotion, _uiSettings,
             _screens, _smashPresenter, _smashFxEnabled, _delayIntroServe, _roundEndSlowMotion)
};

} // namespace Game
