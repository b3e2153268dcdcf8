#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "app/ui_framework/tutorial/MaskTutorialController.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RawImage.h"
#include "menu/landing/ChestSlotActions.h"
#include "menu/landing/IGearTab.h"
#include "menu/landing/RewardPathButtonController.h"
#include "rewards/chest_queue/screens/TimedChestController.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace App { class ApplicationConfigs; class ToastFeedback; }
namespace ChestQueue { class ChestQueueSave; class ChestQueueUtility; struct ChestQueueDatabase; }
namespace Combat { class EquipGearTutorial; }
namespace App { class AnalyticService; struct FeatureDatabase; class IRoadUnlocks; }
namespace CustomizationSystem { class CustomizationService; }
namespace Shop { class ShopService; }
namespace Kto::UiFramework { class UIFrame; }
namespace Rewards { class RewardSequenceManager; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Main {

class BackgroundControllerMainMenu;
class BackgroundRotateController;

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

    /// For the entrances of buttons that fly in from the trophy road button over a dimmed landing.
    Node& GetTrophyRoadButton() const;
    Node& GetFocusBackground() const { return *focusBackground; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

    void Play();
    Routine ShowPreviewWhenThere();
    /// One button for each special offer that asks for one, while its costume is not the player's; a product keeps
    /// its button for as long as this screen lives, and the button removes itself once the costume is granted.
    Routine CheckOfferButtons();
    Task<> AddSpecialOfferButton(Shop::Product product);
    bool HasOfferButton(const Shop::Product& product) const;
    void OnUntimedChestPressed(int slot, const Rewards::ChestRewardData& entry);
    void OnTimedChestPressed(int slot, Rewards::ChestRewardData entry);
    bool TryClaimTimedChest(int slot, const Rewards::ChestRewardData& entry);
    Task<> ShowChestInfo(int slot, Rewards::ChestRewardData entry);

    void StartChestQueueTutorial();
    void OnScreenOpened(UIScreen& screen);

    Inject<UIFrame> _uiFrame{this};
    Inject<IGearTab> _gearTab{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<ApplicationConfigs> _applicationConfigs{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<ChestQueue::ChestQueueSave> _chestQueueSave{this};
    Inject<ChestQueue::ChestQueueUtility> _chestQueueUtility{this};
    Inject<const ChestQueue::ChestQueueDatabase> _chestQueueDatabase{this};
    Inject<Rewards::RewardSequenceManager> _rewardSequenceManager{this};
    Inject<Combat::EquipGearTutorial> _equipGearTutorial{this};
    Inject<Shop::ShopService> _shopService{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<Instantiator> _instantiator{this};
    /// The menu's character preview, which comes with the menu's previews, perhaps after this screen.
    Inject<BackgroundControllerMainMenu> _mainMenuPreview{this, WhileBound, "MainMenu"};

    Ref<Button> playButton;
    Ref<RewardPathButtonController> rewardPathButton;
    /// In slot order.
    std::vector<Ref<RewardPath::TimedChestController>> timedChestControllers;
    /// Where the special offers' buttons go.
    Ref<Node> rightGroupContent;
    Ref<RawImage> rawImage;
    Ref<MaskTutorialController> chestQueueTutorialObject;
    Ref<MaskTutorialController> equipGearTutorialObject;
    /// Dims the landing behind a button that makes its entrance.
    Ref<Node> focusBackground;

    Owned<ChestSlotActions> _chestSlots;
    /// Bound by the menu once its preview scene is there, which may be after this screen, so it is looked up.
    Ref<BackgroundControllerMainMenu> _backgroundController;
    Ref<BackgroundRotateController> _backgroundRotate;
    bool _showTutorial = false;
    bool _isTutorialShowing = false;
    bool _isGearTutorialShowing = false;
    /// What the first chest gave, for the equip-gear tutorial to point at.
    const Combat::GearData* _grantedGear = nullptr;
    /// The ids of the special offers that have been given a button.
    std::vector<std::string> _offerButtonProducts;

    DESCRIBE(MainMenuScreen, (UIScreen), playButton, rewardPathButton, timedChestControllers, rightGroupContent,
             rawImage, chestQueueTutorialObject, equipGearTutorialObject, focusBackground)
};

} // namespace Main
