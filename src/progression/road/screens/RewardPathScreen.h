#pragma once

#include "app/economy/CurrencyBar.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "core/rewards/RewardData.h"
#include "engine/animation/Curve.h"
#include "engine/ui/Ui.h"
#include "engine/ui/effects/UiEffect.h"
#include "engine/ui/scroll/RecyclingList.h"
#include "progression/road/RewardPathClaims.h"
#include "progression/road/screens/RewardPathEntryController.h"

// clang-format off
namespace App { class AnalyticService; struct CurrencyDatabase; struct FeatureDatabase; class UIFlowHandler; class UIFlowPool; }
namespace Kto::UiFramework { class UIFrame; }
namespace Rewards { struct ChestData; class RewardProcessor; class RewardSequenceManager; }
namespace App { class IChallengesTab; }
// clang-format on

namespace Progression {

class RewardPathUtil;

struct RewardPathScreenPayload {
    /// The round-end step opened it, rather than the player.
    bool AutoOpened = false;
};

/// The trophy road, highest entry first. When it opens, the count climbs from what the road last showed to the
/// player's trophies, and each entry reached on the way is claimed with its own reveal. What may be granted, and when,
/// is `RewardPathClaims`'s to say; this screen only shows it happen.
class RewardPathScreen : public UIScreenWith<RewardPathScreenPayload>, public IListSource {
public:
    int GetCellCount() override;
    float GetCellSize(int index) override;
    Ref<Component> GetCellView(RecyclingList& list, int index) override;

private:
    /// What showing a claimed reward opened, if anything, and whether the road may go on.
    struct Shown {
        Ref<UIScreen> screen;
        bool goOn = true;
    };

    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroy() override;

    Routine UpdateTrophies();
    Routine AnimateCount(float from, float to);
    Routine Claim(RoadClaim claim);
    Routine JumpToLastReached(float seconds);
    Task<Shown> ShowReward(RoadClaim claim);
    Task<> WaitForChestSequence(const Rewards::ChestData* chest, RewardInfos granted);
    Routine FlyCurrency(CurrencyRewardData reward, int roadIndex);
    void LandCurrency();
    void PlayGoldBurst(int index);

    void UpdateTrophyMarker(float trophies);
    /// From the top of the list's content; absent past the last shown cell.
    std::optional<float> FindRoadPosition(float trophies);
    float KeepClearOfLabels(float below, float above, float position) const;
    int ToCellIndex(int roadIndex);
    void ShowExitButtons();

    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<RewardPathSave> _rewardPathSave{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<UIFlowPool> _uiFlowPool{this};
    Inject<Rewards::RewardSequenceManager> _rewardSequenceManager{this};
    Inject<RewardPathUtil> _rewardPathUtil{this};
    Inject<RewardPathClaims> _claims{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<App::IChallengesTab> _challengesTab{this, WhileBound};

    Ref<Node> trophyMarker;
    Ref<Label> trophyCountText;
    OrderedMap<RewardPathTemplate, Prefab<RewardPathEntryController>> cellTemplates;
    Ref<RecyclingList> list;
    Ref<ProgressBar> progressBar;
    /// Over the cells, with the marker as its handle, so that the marker is drawn above them.
    Ref<ProgressBar> markerBar;
    /// How near a step's trophies the marker may come along the road: half its own height and half a step's label,
    /// so that it sits between the labels of the steps around it rather than over one of them.
    float markerClearance = 0;
    Curve trophyAnimationCurve;
    Ref<UiEffect> goldBurst;
    Ref<Button> closeButton;
    Ref<Button> okButton;
    Ref<CanvasGroup> currencyPanel;
    /// Holds a bar for each currency that has one.
    Ref<Node> currencyBars;
    /// Where the icons fly, over whatever popup announced them.
    Ref<Node> flightLayer;
    /// Plays while the count runs.
    const AudioData* countingSound = nullptr;
    const AudioData* claimSound = nullptr;

    OrderedMap<RewardPathTemplate, float> _cellHeights;
    std::vector<Ref<CurrencyBar>> _bars;
    Ref<UIFlowHandler> _flow;
    bool _isCurrencyPending = false;
    RoutineHandle _update;

    DESCRIBE(RewardPathScreen, (UIScreen), trophyMarker, trophyCountText, cellTemplates, list, progressBar, markerBar,
             markerClearance, trophyAnimationCurve, goldBurst, closeButton, okButton, currencyPanel, currencyBars,
             flightLayer, countingSound, claimSound)
};

} // namespace Progression
