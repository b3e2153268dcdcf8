#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/RawImage.h"
#include "missions/screens/IMissionScreen.h"

// clang-format off
namespace App { class CurrencyBar; class SceneLoader; class UIFlowPool; }
namespace Core { class CurrencySave; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Kto::UiFramework { class UIFrame; }
namespace Main { class BackgroundControllerCostume; }
// clang-format on

namespace Events::SeasonPass {
class SeasonPassService;
}

namespace Events::SeasonPass::UI {

class SeasonPassScreenTabMissions;
class SeasonPassScreenTabRewards;

/// The season pass: a header with the pass level, the points towards the next one and the time the season has left,
/// over two tabs, the missions (with the visit chests above the lists) and the reward track, and behind them the
/// season's costume. The points that a claimed mission pays fly to the header's counter, which then counts up.
///
/// The header's counter lags behind the saved points while it counts; the reward track follows what it shows.
class SeasonPassScreen final : public UIScreen, public Missions::IMissionScreen {
public:
    /// Where the counter is heading: the saved points, raised as each count starts.
    Event<float> OnVisualCurrencyChanged;

    void CreateCurrencyFlow(const Node& from, int amount) override;
    void RefreshAllMissionVisuals() override;

    /// Shows the rewards tab, or, when it shows already, brings the current level into sight.
    void RedirectRewardTab();
    /// Counts the header from what it shows to the saved points.
    void UpdateMissionCurrencyVisual();

    /// One for each currency that has a bar, once the screen has opened.
    const std::vector<Ref<App::CurrencyBar>>& GetCurrencyBars() const { return _bars; }
    /// The running season's saved points.
    int GetMissionCurrency() const;
    float GetVisualMissionCurrency() const { return _visualMissionCurrency; }

private:
    void OnCreated() override;
    void OnOpened() override;
    Task<> OnOpenedAsync() override;
    void OnClosed() override;
    void OnDestroy() override;

    void ShowCurrency(float points);
    void OnMissionsToggled(bool on);
    void OnRewardsToggled(bool on);
    void PulseFlowTarget();
    Task<> ShowCostumePreview(std::string costumeId);
    void HideCostumePreview();
    void EndOfSeason();

    Inject<SeasonPassService> _seasonPassService{this};
    Inject<App::UIFlowPool> _uiFlowPool{this};
    Inject<App::SceneLoader> _sceneLoader{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    /// The menu's costume stage, which the pass borrows while it is open.
    Inject<Main::BackgroundControllerCostume> _costumePreview{this, WhileBound, "Costumes"};

    Ref<Node> flowTarget;
    Ref<Label> txtSeasonPassProgress;
    Ref<Label> txtSeasonPassLevel;
    Ref<Label> txtDuration;
    Ref<Button> btnClose;
    Ref<Toggle> missionsTabButton;
    Ref<Toggle> rewardsTabButton;
    Ref<ProgressBar> progressSlider;
    Ref<SeasonPassScreenTabMissions> seasonPassesTab;
    Ref<SeasonPassScreenTabRewards> rewardsTab;
    Ref<Button> btnRedirectRewardTab;
    Ref<RawImage> costumeRawImage;
    /// Holds a bar for each currency that has one.
    Ref<Node> currencyBars;

    std::vector<Ref<App::CurrencyBar>> _bars;
    float _visualMissionCurrency = 0;
    CancellationSource _countdown;
    CancellationSource _preview;

    DESCRIBE(SeasonPassScreen, (UIScreen), flowTarget, txtSeasonPassProgress, txtSeasonPassLevel, txtDuration, btnClose,
             missionsTabButton, rewardsTabButton, progressSlider, seasonPassesTab, rewardsTab, btnRedirectRewardTab,
             costumeRawImage, currencyBars)
};

} // namespace Events::SeasonPass::UI
