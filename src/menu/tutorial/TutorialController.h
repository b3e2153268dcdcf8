#pragma once

#include "app/Prelude.h"
#include "app/prefs/ISavableDataFactory.h"
#include "app/ui_framework/screens/UISettingsData.h"
#include "core/audio/AudioData.h"
#include "menu/tutorial/TutorialDialogData.h"
#include "menu/tutorial/TutorialLessons.h"

// clang-format off
namespace Content { class AddressableCharacterModelControllerProvider; }
namespace App { class GameInfo; class PlayerSave; class SceneLoader; }
namespace Kto::UiFramework { class UIFrame; }
namespace Combat { class EconomyData; class ProgressionSimulator; struct StatDatabase; }
namespace App { class AnalyticService; }
namespace CustomizationSystem { class CustomizationService; struct CustomizationDatabase; }
namespace Game {
class AgentController; class AgentManager; struct AgentSettingsData; class EnvironmentViewController;
class JoystickInputController; struct ModeDatabase; class PlayerMoveInputController; class PlayerShootInputController;
}
namespace Progression { class RewardPathUnlockInfo; }
namespace Main { class Campaign; }
// clang-format on

namespace Main {

class TutorialAiInputController;
class TutorialBallManager;
class TutorialScreen;

/// A new player's first minute, in a practice arena: steer with the joystick until the meter is full, swing a few
/// times, then smash the ball past a dummy until it falls. A last dialog hands over to the first campaign match,
/// against a very weak opponent, without a stop at the menu.
///
/// Nothing of the tutorial is stored but what `PlayGame` changes, so a player who leaves it early sees it again.
class TutorialController final : public Component, public IInjectionReady {
public:
    static constexpr const char* MoveStageId = "0_tutorial_move";
    static constexpr const char* ReleaseStageId = "1_tutorial_release";
    static constexpr const char* DummyStageId = "2_tutorial_dummy";

    /// Ends the tutorial, from any stage, and loads the first match.
    void PlayGame();

    void OnReady() override;

private:
    Task<> SetUp();
    Task<const Template*> LoadCharacterModel();
    void DressPlayer(const Template& model);
    void SetUpDummy();
    Routine ReturnAfterSmash();
    void SetPracticeStats(Game::AgentController& agent, float attack) const;

    Routine PlayTutorial();
    Routine PlayMoveStage();
    Routine PlayReleaseStage();
    Routine PlayDummyStage();
    Routine ShowDialog(TutorialDialogData data);
    Routine Spawn();
    void OnDummySmashed();
    void OnDummyDead();
    void OnBallDestroyed();
    void PrepareFirstMatch() const;

    TutorialScreen& GetScreen() const;
    void SetShootEnabled(bool enabled) const;
    void SetMoveEnabled(bool enabled) const;

    Inject<UIFrame> _uiFrame{this};
    Inject<GameInfo> _gameInfo{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<Game::AgentManager> _agentManager{this};
    Inject<const Game::AgentSettingsData> _agentSettings{this};
    Inject<Game::JoystickInputController> _joystick{this};
    Inject<const Game::ModeDatabase> _modeDatabase{this};
    Inject<TutorialBallManager> _ballManager{this};
    Inject<Combat::EconomyData> _economyData{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<Game::EnvironmentViewController> _environment{this};
    Inject<App::AnalyticService> _analytics{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Content::AddressableCharacterModelControllerProvider> _models{this, WhileBound};
    Inject<Combat::ProgressionSimulator> _progressionSimulator{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<Campaign> _campaign{this};
    Inject<SceneLoader> _sceneLoader{this};

    const UISettingsData* uiSettings = nullptr;
    const AudioData* validateSfx = nullptr;
    int maxDummyDeflectCount = 2;
    float delayBeforeTeleport = 2.5f;
    float delayBeforeIntro = 2;
    TutorialDialogData outroDialog;
    float delayBeforeSpawn = 0.75f;
    float delayBeforeActivate = 0.75f;
    int requiredSmashCount = 3;
    float requiredMoveTime = 2;
    float requiredReleaseCount = 3;
    std::string smashHeaderLabel;
    const Template* fallbackWeapon = nullptr;
    Ref<Node> _dummyWeapon;
    Ref<TutorialAiInputController> _dummyInput;

    Ref<Game::AgentController> _player;
    Ref<Game::PlayerShootInputController> _shootInput;
    Ref<Game::PlayerMoveInputController> _moveInput;
    Ref<Node> _spawnPoint;
    Ref<TutorialScreen> _tutorialScreen;
    Ref<Game::AgentController> _dummy;
    std::optional<DummyLesson> _dummyLesson;
    bool _hasLeft = false;

    DESCRIBE(TutorialController, (Component), uiSettings, validateSfx, maxDummyDeflectCount, delayBeforeTeleport,
             delayBeforeIntro, outroDialog, delayBeforeSpawn, delayBeforeActivate, requiredSmashCount, requiredMoveTime,
             requiredReleaseCount, smashHeaderLabel, fallbackWeapon, _dummyWeapon, _dummyInput)
};

} // namespace Main
