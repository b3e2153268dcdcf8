#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RawImage.h"
#include "menu/landing/ChestSlotActions.h"

// clang-format off
namespace App { class ApplicationConfigs; class ToastFeedback; }
namespace ChestQueue { class ChestQueueSave; class ChestQueueUtility; struct ChestQueueDatabase; }
namespace Combat { class EquipGearTutorial; }
namespace Content { class AnalyticService; }
namespace Kto::UiFramework { class UIFrame; }
namespace RewardPath { class TimedChestController; }
namespace Rewards { class RewardSequenceManager; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Main {

class BackgroundControllerMainMenu;
class BackgroundRotateController;
class MaskTutorialController;
class RewardPathButtonController;

/// The screen between matches: Play, the chest slots, the trophy road, the league and the mode, with the player's
/// character behind. It gives the chests that matches have earned, and starts the two menu tutorials: the one on the
/// first chest, and after that chest the one that leads to the gear tab to equip what it gave.
class MainMenuScreen final : public UIScreen {
public:
    static constexpr const char* ChestQueueTutorialId = "3_tutorial_chest_queue";

    /// Play was pressed, and the connection allows a match.
    Event<> OnPlay;

    /// Rebuilds the chest slots, giving whatever chest the matches have earned.
    void Refresh();
    /// Points at the gear tab, once per install, when the first chest has given an item that can be equipped.
    void TryStartEquipGearTutorial();

    void Awake() override;

private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

    void Play();
    Routine ShowPreviewWhenThere();

    Inject<UIFrame> _uiFrame{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<ApplicationConfigs> _applicationConfigs{this};
    Inject<Content::AnalyticService> _analyticService{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    /// Bound by the menu once its preview scene is there, which may be after this screen.
    Inject<BackgroundControllerMainMenu> _backgroundController{this, "MainMenu"};

    Ref<Button> playButton;
    Ref<RewardPathButtonController> rewardPathButton;
    /// Where the special offers' buttons go.
    Ref<Node> rightGroupContent;
    Ref<RawImage> rawImage;

    Owned<ChestSlotActions> _chestSlots;
    Ref<BackgroundRotateController> _backgroundRotate;

    DESCRIBE(MainMenuScreen, (UIScreen), playButton, rewardPathButton, rightGroupContent, rawImage)
};

} // namespace Main
