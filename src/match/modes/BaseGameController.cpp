/*
 * Carries a match from its set-up through the intro, play and knock-outs to the outro, and calls
 * the mode's overrides on the way. OnReady connects the menus, lets the mode create its agents and
 * starts the intro, which ends in OnPlayStart. From then on the agents' events drive it: a death
 * leads to the respawn offer or to CompleteGame. Once StopPlay has set _isOver, later deaths and
 * calls of EndMatch do nothing, and AnnounceResult settles the outcome and runs the closing
 * screens.
 */
#include "match/modes/BaseGameController.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "app/shell/state/ProjectInfo.h"
#include "engine/scene/Scenes.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "framework/rating/IRatingProvider.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/agents/AgentMovementController.h"
#include "match/arena/EnvironmentViewController.h"
#include "match/modes/helpers/AgentCommands.h"
#include "match/modes/helpers/AgentOutfitter.h"
#include "match/modes/helpers/MatchAnalytics.h"
#include "match/modes/helpers/RespawnOffer.h"
#include "match/serve/IServeInput.h"
#include "progression/round_end/MatchOutcomeService.h"

namespace Game {

namespace {

constexpr float ServeDistance = 2;
// Seconds between the player's death and the offer.
constexpr float RespawnOfferDelay = 1;

} // namespace

// Setting up

void BaseGameController::OnReady() {
    _uiFrame->Initialize(*_uiSettings);
    ListenToMenus();
    _projectInfo->RefreshContext(ContextType::Game);
    _joystick->SetJoystickVisible(false);
    try {
        OnInitialize();
    } catch (const std::exception& error) {
        AbandonSetUp(error);
        // Leaves before a pending loss can be saved or the intro started.
        return;
    }

    // Leaving the game in the middle of a challenge loses it.
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Challenges)
        _playerSave->SetPendingGameResult(GameResult::Lose);
    StartRoutine(RunIntro());
}

// Nothing of a match that cannot be set up is played or counted: the player goes back to where it was started from.
void BaseGameController::AbandonSetUp(const std::exception& error) {
    Log::Error("[Match] The match of {} cannot be set up, and the menu takes the player back: {}", GetModeName(),
               error.what());
    _gameInfo->SetUpFailed = true;
    _sceneLoader->ChangeScene("MainScene");
}

void BaseGameController::ListenToMenus() {
    _respawnOffer->Initialize(_screens.RespawnWithAd, GetRespawnTime());
    _respawnOffer->OnRespawnStart.Subscribe(this, &BaseGameController::OnRespawnStart);
    _respawnOffer->OnRespawnComplete.Subscribe(this, &BaseGameController::ResumeAfterRespawn);
    _respawnOffer->OnGiveUp.Subscribe(this, &BaseGameController::GiveUp);
    _uiFrame->Get(_screens.Pause).As<IPauseScreen>()->OnQuit.Subscribe(this, [this] { Quit(); });
}

AgentController& BaseGameController::CreateAgent(bool isPlayer, int teamId) {
    auto [agent, load] =
        _agentManager->CreateAgentAsync(isPlayer, teamId, _outfitter->MakeLoadout(isPlayer, _smashFxEnabled));
    // The agent is returned while its model still loads; RunIntro waits for the loads kept here.
    _modelLoads.push_back(std::move(load));
    _outfitter->SetStartStats(*agent, isPlayer);
    AgentCommands::SetControlsEnabled(*agent, false);

    const auto ability = agent->GetNode().GetComponent<Combat::AgentAbilityController>();
    // The ability is read when the event is raised, not now, so the mode is handed the one current
    // at that moment.
    ability->OnCreated.Subscribe(
        this, [this, ability, agent] { PopulateAbility(*ability->CurrentAbilityController, *agent); });
    agent->OnSmashed.Subscribe(this, [this, agent](const SmashInfo& info) { OnSmashed(*agent, info); });
    agent->OnDead.Subscribe(this, [this, agent] { OnDead(*agent); });
    return *agent;
}

Routine BaseGameController::RunIntro() {
    co_await ShowStartScreen();
    _uiFrame->Open(_screens.Hud);
    // The loads have been under way since CreateAgent, so they overlap with this delay: with a
    // delay of 1 second and a load that needs 3 more, play starts after about 3 seconds, not 4.
    co_await Wait::Seconds(_delayIntroServe);
    // However they end: an agent whose model has failed to load can still play.
    for (const Task<>& load : _modelLoads)
        co_await Wait::Forever().OrDone(load);
    _analytics->TrackLevelStart(GetModeName());
    OnPlayStart();
}

// Balls

Task<Ref<BallController>> BaseGameController::SpawnBall(Vec3 position, int targetId,
                                                        Prefab<BallController> ballOverride) {
    const TaskSource<Ref<BallController>> arrival;
    const Owned<Object> subscription = Make<Object>();
    // Subscribed before Spawn, so that a ball initialized during that call is not missed. Balls
    // aimed at other agents are passed over, since several may be on their way at once.
    _ballManager->OnBallInitialized.Subscribe(subscription, [arrival, targetId](BallController& ball) {
        if (ball.TargetAgentId == targetId)
            arrival.Complete(&ball);
    });
    _ballManager->Spawn(position, targetId, ballOverride);
    co_return co_await arrival.GetTask();
}

Task<Ref<BallController>> BaseGameController::PrepareServe(const AgentController& server,
                                                           Prefab<BallController> ballOverride) {
    server.GetNode().GetComponent<AgentServeController>()->PrepareServe();
    const auto movement = server.GetNode().GetComponent<AgentMovementController>();
    // Reckoned from the stored spawn position and rotation, not from where the agent stands now.
    const Vec3 spot = movement->PrevSpawnPosition + movement->PrevSpawnRotation * Axis::Forward * ServeDistance;
    return SpawnBall(spot, server.GetId(), ballOverride);
}

Routine BaseGameController::Serve(Ref<BallController> ball) {
    const Node& server = _agentManager->GetAgentById(ball->TargetAgentId).GetNode();
    const Ref<IServeInput> input = server.GetComponent<IServeInput>();
    // Taken before the input is enabled, so that a serve made at once still ends the wait below.
    const Task<> served = NextRaise(&server.GetComponent<AgentServeController>()->OnServe);
    input->SetEnabled(true);
    co_await served;
    input->SetEnabled(false);
    _ballManager->ActivateBall(*ball);
}

void BaseGameController::ClearBalls() const {
    _ballManager->Clear();
    // Loops over a list of its own, since clearing a ball may change the manager's.
    for (const Ref<BallController>& ball : IBallManager::Balls{_ballManager->GetSpawnedBalls()})
        ball->Clear();
}

// Clears the first active ball aimed at that agent; if there is none, nothing happens.
void BaseGameController::ClearBallAfter(const AgentController& target) const {
    const IBallManager::Balls& balls = _ballManager->GetActiveBalls();
    const auto ball = std::ranges::find(balls, target.GetId(), [](const auto& each) { return each->TargetAgentId; });
    if (ball != balls.end())
        (*ball)->Clear();
}

// Knock-outs

int BaseGameController::CountAliveAgents() const {
    const auto isAlive = [](const Ref<AgentController>& agent) { return agent->IsAlive(); };
    return static_cast<int>(std::ranges::count_if(_agentManager->GetAgents(), isAlive));
}

void BaseGameController::OnSmashed(AgentController& victim, const SmashInfo& info) {
    _smashPresenter->Present(victim, info, _delayBeforeTeleport);
    // Plays when the player is out or fewer than two agents are left. If one of three computer
    // opponents falls, the player and two others remain, so nothing slows; when the last one
    // falls, one agent is left and it plays. A smashed agent that is still alive does not count.
    if (!victim.IsAlive() && (IsPlayer(victim) || CountAliveAgents() < 2))
        _roundEndSlowMotion.Play();
}

void BaseGameController::OnDead(AgentController& agent) {
    if (_isOver)
        return;
    if (IsPlayer(agent) && _gameInfo->RespawnWithAd)
        StartRoutine(StartRespawn());
    else
        CompleteGame(agent, {});
}

Routine BaseGameController::StartRespawn() {
    _joystick->GetNode().SetActive(false);
    ClearBallAfter(*_agentManager->Current);
    // Keeps the player from being hit while the offer is open; Revive switches it on again.
    _agentManager->Current->HitEnabled = false;
    // If the match ends during this wait, StopPlay stops the routine and the offer does not open.
    co_await Wait::Seconds(RespawnOfferDelay);
    _respawnOffer->Open();
}

void BaseGameController::ResumeAfterRespawn() {
    _respawnOffer->Close();
    _joystick->GetNode().SetActive(true);
    for (const Ref<AgentController>& agent : _agentManager->GetAgents())
        OnGameReset(*agent);
    OnGameResumed();
}

void BaseGameController::Revive(AgentController& agent) const {
    // Full health is read from the agent's own stats, so agents may differ in it.
    agent.StatProvider.SetStat(_statDatabase->Hp, agent.StatProvider.GetStatValue(_agentSettings->MaxHpStat));
    AgentCommands::ReturnToSpawn(agent);
    agent.HitEnabled = true;
}

void BaseGameController::GiveUp() {
    // CompleteGame must not be called after the end, but the change of time scale below plays
    // either way.
    if (!_isOver)
        CompleteGame(*_agentManager->Current, GameResult::Lose);
    _unFreezeMotion.Play();
}

// The end

void BaseGameController::EndMatch(GameResult result) {
    if (_isOver)
        return;
    StopPlay(result);
    AnnounceResult();
}

void BaseGameController::StopPlay(GameResult result) {
    // Set before anything is taken down, so that a death or a call of EndMatch caused by the steps
    // below finds the match already over.
    _isOver = true;
    _result = result;

    // In this order, since a mode may answer the end of a ball by starting a routine for the next.
    ClearBalls();
    StopAllRoutines();
    // A routine started while the balls were being cleared may have asked for a new one before it
    // was stopped, so the manager is cleared again.
    _ballManager->Clear();

    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        AgentCommands::SetControlsEnabled(*agent, false);
        // An agent may lack either serving component, so each is looked up and checked by itself.
        if (const Ref<IServeInput> serveInput = agent->GetNode().GetComponent<IServeInput>())
            serveInput->SetEnabled(false);
        if (const auto serve = agent->GetNode().GetComponent<AgentServeController>())
            serve->EndServe();
    }
    _respawnOffer->Close();
    _uiFrame->Close(_screens.Hud.GetComponentType());
    _joystick->GetNode().SetActive(false);
}

void BaseGameController::SettleOutcome() {
    // The flag is set before Conclude runs, so a second call, even one made from within it, does
    // nothing.
    if (!std::exchange(_isSettled, true))
        _outcomes->Conclude(_result);
}

void BaseGameController::AnnounceResult() {
    _analytics->TrackLevelEnd(GetModeName(), _result, GetResultPlace());
    SettleOutcome();
    // Not awaited: the caller goes on while the closing screens are still to come.
    RunOutro().Forget();
}

Task<> BaseGameController::RunOutro() {
    co_await ShowUntilComplete(_screens.End);
    // The ambience lasts through the banner and stops before the ad; a scene without an
    // environment skips this.
    if (const auto environment = Scenes::FindFirst<EnvironmentViewController>())
        environment->StopAmbienceSfx();
    co_await TakeAdBreak();
    co_await ShowResultScreen();
    _sceneLoader->ChangeScene("MainScene");
}

Task<> BaseGameController::ShowStartScreen() {
    (co_await ShowUntilComplete(_screens.Start))->Close();
}

Task<> BaseGameController::ShowResultScreen() {
    co_await ShowUntilComplete(_screens.Result);
}

Task<Ref<UIScreen>> BaseGameController::ShowUntilComplete(Prefab<UIScreen> screen) {
    const Ref<UIScreen> opened = co_await _uiFrame->OpenAsync(screen);
    const Ref<IMatchStepScreen> step = opened.As<IMatchStepScreen>();
    // A screen without this interface has no OnComplete to wait for, so the match cannot go on
    // from it.
    if (!step)
        throw std::logic_error{"A match's start, end and result screens hold it until they complete"};
    co_await NextRaise(&step->OnComplete);
    co_return opened;
}

Task<> BaseGameController::TakeAdBreak() {
    const VornGames::Framework::VornFrameworkServices services = _gateway->Services;
    services.Ad->IncreaseInterstitialCounter();
    const bool wasAdShown = co_await services.Ad->ShowInterstitial(GetInterstitialPlacement());
    // True only for a win after which no ad was shown; a win followed by an ad passes false, as
    // does any other result.
    services.Rating->OnReadyToShowRating(_result == GameResult::Win && !wasAdShown);
}

} // namespace Game
