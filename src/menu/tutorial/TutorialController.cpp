/*
 * Runs the tutorial from set-up to the first match. OnReady starts SetUp, which creates the
 * player's agent, dresses it behind the loading screen, registers the dummy and starts
 * PlayTutorial. That routine awaits the move, release and dummy stages in turn, then a dialog, and
 * calls PlayGame. In the dummy stage events drive the progress: smashes move the counter on, and a
 * destroyed ball brings the next one for as long as the dummy is alive. PlayGame can also be
 * called from outside, and only its first call has an effect.
 */
#include "menu/tutorial/TutorialController.h"

#include "app/analytics/AnalyticService.h"
#include "app/prefs/ISavableDataFactory.h"
#include "app/shell/loading/LoadingScreen.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "app/shell/state/GameInfo.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "combat/stats/EconomyData.h"
#include "combat/stats/StatData.h"
#include "content/models/CharacterTemplates.h"
#include "engine/scene/Scenes.h"
#include "match/Effects.h"
#include "match/agents/AgentManager.h"
#include "match/agents/AgentMovementController.h"
#include "match/agents/AgentSpawnPoint.h"
#include "match/agents/views/AgentViewController.h"
#include "match/arena/EnvironmentViewController.h"
#include "match/input/JoystickInputController.h"
#include "match/input/PlayerMoveInputController.h"
#include "match/input/PlayerShootInputController.h"
#include "menu/campaign/Campaign.h"
#include "menu/tutorial/arena/TutorialAiInputController.h"
#include "menu/tutorial/arena/TutorialBallManager.h"
#include "menu/tutorial/screens/TutorialScreen.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/simulator/ProgressionSimulator.h"
#include "rewards/customization/CustomizationService.h"
#include "world/modes/ModeData.h"

namespace Main {

using CustomizationSystem::CostumeData;
using CustomizationSystem::TrailData;

namespace {

/// The player can neither lose nor be worn down in the practice arena.
constexpr float PracticeHp = 999;
/// A new player waits no longer than this for their costume; the default one stands in after it.
constexpr double ModelTimeout = 3;
/// How good the first opponent is, from 0 to 1: it should lose, but not stand still.
constexpr float FirstMatchSkill = 0.05f;

} // namespace

void TutorialController::OnReady() {
    // Set-up has to await the costume, so it runs as a task of its own whose result nobody waits
    // for.
    SetUp().Forget();
}

// Setting up

Task<> TutorialController::SetUp() {
    _uiFrame->Initialize(*uiSettings);
    const Ref<Game::AgentSpawnPoint> spawnPoint = Scenes::FindFirst<Game::AgentSpawnPoint>(Inactive::Include);
    // Without a spawn point in the scene, the controller's own node is where the player starts and
    // returns to.
    _spawnPoint = spawnPoint ? &spawnPoint->GetNode() : &GetNode();

    const Game::AgentManager::CreatedAgent created = _agentManager->CreateAgentAsync(true, 0);
    _player = created.agent;
    SetPracticeStats(*_player, static_cast<float>(_economyData->GetBaseAtk()));
    _player->DamageEnabled = false;

    _uiFrame->Open<LoadingScreen>();
    const Template* model = co_await LoadCharacterModel();
    DressPlayer(*model);
    // The stages use both inputs without a null check, so they are looked up before PlayTutorial
    // starts.
    _shootInput = _player->GetNode().GetComponent<Game::PlayerShootInputController>();
    _moveInput = _player->GetNode().GetComponent<Game::PlayerMoveInputController>();
    _player->OnSmashed.Subscribe(this, [this](const Game::SmashInfo&) { StartRoutine(ReturnAfterSmash()); });

    SetUpDummy();
    _player->DamageEnabled = false;
    _uiFrame->Close<LoadingScreen>();
    StartRoutine(PlayTutorial());
    // The agent is already in use by now. Its remaining loading is awaited last, so that it holds
    // up neither the costume nor the start of the lessons.
    co_await created.loadTask;
}

/// The costume that the player wears, or else the default one. When neither arrives in time the packaged stand-in
/// is worn, so that a new player is never left at a loading screen.
Task<const Template*> TutorialController::LoadCharacterModel() {
    const CostumeData* active = _customizationService->GetActiveCostume();
    const CostumeData* fallback = _customizationDatabase->defaultCostume;
    // With no active costume, the default is passed both as first choice and as fallback. A null
    // result leads to the placeholder below.
    const Template* model = co_await Content::LoadCharacterTemplate(
        _models, active ? active->ModelAsset : fallback->ModelAsset, fallback->ModelAsset, ModelTimeout);
    co_return model ? model : _customizationDatabase->PlaceHolderCostume.Model;
}

void TutorialController::DressPlayer(const Template& model) {
    const auto view = _player->GetNode().GetComponent<Game::AgentViewController>();
    view->SetCharacterModel(*model.Instantiate()->GetComponent<Content::CharacterModelController>());
    // Trail and weapon are optional, and each is skipped when there is none to show.
    if (const TrailData* trail = _customizationService->GetActiveTrailData(); trail && trail->Model)
        view->SetTrail(*trail->Model);
    if (fallbackWeapon)
        view->SpawnWeapon(*fallbackWeapon);
    _player->GetNode().GetComponent<Game::AgentMovementController>()->Respawn(_spawnPoint->GetPosition(),
                                                                              _spawnPoint->GetRotation());
}

void TutorialController::SetUpDummy() {
    _dummy = _dummyInput->GetNode().GetComponent<Game::AgentController>();
    // The dummy is taken from its input's node in the scene, so it is registered here and not
    // created as the player is.
    _agentManager->RegisterAgent(*_dummy, false, 1);
    SetPracticeStats(*_dummy, 0);
}

void TutorialController::SetPracticeStats(Game::AgentController& agent, float attack) const {
    agent.StatProvider.SetStat(_statDatabase->Attack, attack);
    // Health and its maximum get the same value, so the agent begins with a full bar. The bonus
    // attack is zeroed so that the attack passed in stands alone.
    agent.StatProvider.SetStat(_statDatabase->Hp, PracticeHp);
    agent.StatProvider.SetStat(_agentSettings->MaxHpStat, PracticeHp);
    agent.StatProvider.SetStat(_statDatabase->BonusAttack, 0);
}

// A smash only knocks the player down: it gets up where it started, with every control.
Routine TutorialController::ReturnAfterSmash() {
    co_await Wait::Seconds(delayBeforeTeleport);
    _player->GetNode().GetComponent<Game::AgentMovementController>()->Respawn(_spawnPoint->GetPosition(),
                                                                              _spawnPoint->GetRotation());
    SetShootEnabled(true);
    SetMoveEnabled(true);
    _joystick->SetJoystickVisible(true);
}

// The script

Routine TutorialController::PlayTutorial() {
    // Controls are handed out stage by stage: PlayMoveStage gives the joystick and movement,
    // PlayReleaseStage the shooting.
    SetShootEnabled(false);
    _joystick->SetJoystickVisible(false);
    _dummy->GetNode().SetActive(false);
    _tutorialScreen = _uiFrame->Open<TutorialScreen>();
    co_await Wait::Seconds(delayBeforeIntro);

    // Each stage is awaited between its start and end events, so a player who quits the app in the
    // middle of one leaves a start without an end.
    _analytics->TrackTutorialStart(MoveStageId);
    co_await PlayMoveStage();
    _analytics->TrackTutorialEnd(MoveStageId);
    co_await Wait::Seconds(0.75);

    _analytics->TrackTutorialStart(ReleaseStageId);
    co_await PlayReleaseStage();
    _analytics->TrackTutorialEnd(ReleaseStageId);
    co_await Wait::Seconds(1);

    _analytics->TrackTutorialStart(DummyStageId);
    co_await PlayDummyStage();
    _analytics->TrackTutorialEnd(DummyStageId);
    co_await Wait::Seconds(2);

    co_await ShowDialog(outroDialog);
    _environment->StopAmbienceSfx();
    PlayGame();
}

Routine TutorialController::PlayMoveStage() {
    _joystick->SetJoystickVisible(true);
    SetMoveEnabled(true);
    SetShootEnabled(false);
    InteractiveStageView& view = *GetScreen().GetMoveView();
    view.GetNode().SetActive(true);

    MoveLesson lesson{requiredMoveTime};
    while (!lesson.IsDone()) {
        // Waiting comes first, so input is read from the frame after the view appears. Each pass
        // hands the lesson the current input and that frame's duration, and the lesson decides
        // what counts towards requiredMoveTime.
        co_await Wait::NextFrame();
        lesson.Advance(_moveInput->GetMoveInput(), Time::GetDeltaTime());
        view.UpdateProgress(lesson.GetProgress());
    }
    Game::Effects::Play(validateSfx);
    co_await view.MarkComplete();
    view.GetNode().SetActive(false);
}

// The joystick stays on: the player may walk and swing at once. No ball is in play yet.
Routine TutorialController::PlayReleaseStage() {
    ReleaseLesson lesson{requiredReleaseCount};
    InteractiveStageView& view = *GetScreen().GetReleaseView();
    view.GetNode().SetActive(true);
    SetShootEnabled(true);
    // The listener below refers to this routine's local lesson and view. It is therefore tied to a
    // local object, declared after them and so destroyed before them; tied to the controller, it
    // would still be called by swings in the dummy stage.
    const Owned<Object> subscription = Make<Object>();
    _agentManager->Current->OnShootBegin.Subscribe(subscription, [&lesson, &view] {
        lesson.CountSwing();
        view.UpdateProgress(lesson.GetProgress());
    });

    co_await Wait::Until([&lesson] { return lesson.IsDone(); });
    Game::Effects::Play(validateSfx);
    co_await view.MarkComplete();
    view.GetNode().SetActive(false);
}

Routine TutorialController::PlayDummyStage() {
    TutorialCounterController& counter = *GetScreen().GetTutorialCounter();
    counter.Show();
    counter.SetCount(requiredSmashCount);
    counter.SetHeader(smashHeaderLabel);

    _dummy->GetNode().SetActive(true);
    _dummyWeapon->SetActive(true);
    _dummyInput->SetEnabled(true);
    // The lesson has to exist before the listeners are added, since they use it unchecked.
    _dummyLesson.emplace(requiredSmashCount, maxDummyDeflectCount);

    // These last as long as the scene.
    _dummy->OnDead.Subscribe(this, [this](const Game::DeathInfo&) { OnDummyDead(); });
    _dummy->OnSmashed.Subscribe(this, [this](const Game::SmashInfo&) { OnDummySmashed(); });
    _dummy->OnDeflectSuccess.Subscribe(this, [this](const Game::AgentDeflectSuccessInfo&) {
        _dummyLesson->CountDeflect();
        // After each return the lesson decides whether the dummy may go on hitting back, given a
        // limit of maxDummyDeflectCount, 2 by default. OnBallDestroyed switches the input on again
        // for the next ball.
        _dummyInput->SetEnabled(_dummyLesson->IsDummyArmed());
    });
    _ballManager->OnBallDestroyed.Subscribe(this, &TutorialController::OnBallDestroyed);
    // Only the first ball is started here; OnBallDestroyed starts the later ones.
    StartRoutine(Spawn());

    // The stage waits for the dummy's death and not for the counter. OnDummySmashed joins the two
    // by turning the last required smash into a knock-out.
    co_await Wait::Until([this] { return !_dummy->IsAlive(); });
    co_await Wait::Seconds(0.75);
    counter.Hide();
}

void TutorialController::OnDummySmashed() {
    GetScreen().GetTutorialCounter()->CompleteNext();
    // Until the lesson reports the last required smash, a smash only moves the counter on.
    if (!_dummyLesson->CountSmash())
        return;
    // Its last smash is a knock-out, whatever its health.
    _dummy->DamageEnabled = true;
    // The damage is read from the dummy's own Hp stat, which SetPracticeStats put at 999, so the
    // hit takes that whole amount and not what the player's attack would.
    _dummy->Hit({.DamagePoints = _dummy->StatProvider.GetStatValue(_statDatabase->Hp),
                 .Source = &_dummy->GetNode(),
                 .DamageType = Game::DamageType::Normal,
                 .HitCooldown = 0});
    _dummyLesson->ResetDeflects();
}

void TutorialController::OnDummyDead() {
    SetShootEnabled(false);
    // Clearing a ball takes it out of the list.
    for (const Ref<Game::BallController>& ball : Game::IBallManager::Balls{_ballManager->GetActiveBalls()})
        ball->Clear();
}

void TutorialController::OnBallDestroyed() {
    // Once the dummy has fallen, the end of a ball neither arms it again nor brings another one.
    if (!_dummy->IsAlive())
        return;
    _dummyInput->SetEnabled(true);
    StartRoutine(Spawn());
}

Routine TutorialController::Spawn() {
    co_await Wait::Seconds(delayBeforeSpawn);
    _ballManager->Spawn();
    // The ball may not be there at once after Spawn, so the routine polls for it before the second
    // delay. With the default delays a ball goes into play at least 0.75 + 0.75 = 1.5 seconds
    // after this routine starts.
    co_await Wait::Until([this] { return static_cast<bool>(_ballManager->GetBall()); });
    co_await Wait::Seconds(delayBeforeActivate);
    _ballManager->Activate();
}

Routine TutorialController::ShowDialog(TutorialDialogData data) {
    TutorialScreen& screen = GetScreen();
    bool isComplete = false;
    // The listener writes to a local of this routine, so its owner is local too and ends with it.
    const Owned<Object> subscription = Make<Object>();
    screen.GetTutorialDialog()->OnClick.Subscribe(subscription, [&screen, &isComplete] {
        // The first click already switches interaction off, without waiting for the routine to
        // wake up.
        screen.SetInteractionEnabled(false);
        isComplete = true;
    });
    screen.GetTutorialDialog()->Show(data);
    // Interaction comes on last, when the listener is in place and the dialog is shown, so a quick
    // first click is not missed.
    screen.SetInteractionEnabled(true);
    co_await Wait::Until([&isComplete] { return isComplete; });
}

// Leaving

void TutorialController::PlayGame() {
    // The exchange sets the flag and gives back its old value: the first call sees false and goes
    // on, a later one sees true and returns. Skipping from the debug page and reaching the end of
    // the script therefore cannot both load the match.
    if (std::exchange(_hasLeft, true))
        return;
    _playerSave->ClearIsNewPlayer();
    // The mode, opponent and trigger are settled before the scene change, so that they are in
    // place when the match's scene loads.
    PrepareFirstMatch();
    _sceneLoader->ChangeScene(_modeDatabase->Default->Scene);
}

void TutorialController::PrepareFirstMatch() const {
    // Clearing comes first, because the trigger, skill level and opponent stats below are written
    // into the same object.
    _gameInfo->Clear();
    _playerSave->ChangeMode(_modeDatabase->Default->Id);
    const auto attempts = _savableDataFactory->Create("attempt_count", 0);
    // A first attempt finds the default of 0 and stores 1.
    attempts.Set(attempts.Get() + 1);
    _analytics->TrackPlayerState();

    _campaign->PopulateTourInfo(*_rewardPathUnlockInfo->GetLastTourUnlocked());
    _gameInfo->GameModeTrigger = GameModeTrigger::Campaign;
    _gameInfo->AiSkillLevel = FirstMatchSkill;
    _rewardPathUnlockInfo->UpdateInfos();
    // The opponent's stats come from the simulator, asked with 0 for each stat, and not from the
    // practice values set on the agents here.
    for (const Combat::StatData* stat : _statDatabase->PlayerStats)
        _gameInfo->OpponentStats.Set(stat, _progressionSimulator->GetStatValue(stat, 0).value);
}

// The arena

TutorialScreen& TutorialController::GetScreen() const {
    // The result is used unchecked, so the screen has to exist; PlayTutorial opens it before the
    // first stage.
    return *_uiFrame->Get<TutorialScreen>();
}

void TutorialController::SetShootEnabled(bool enabled) const {
    // SetUp finds this input only after the costume has loaded, so nothing may call this earlier.
    _shootInput->SetEnabled(enabled);
}

void TutorialController::SetMoveEnabled(bool enabled) const {
    _moveInput->SetEnabled(enabled);
}

} // namespace Main
