#pragma once

#include "app/economy/flow/UIFlowHandler.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "challenges/ChallengeData.h"
#include "challenges/ChallengesSave.h"
#include "challenges/IChallengesHub.h"
#include "core/currency/CurrencyData.h"
#include "core/injection/BindingScope.h"
#include "core/toolbox/pools/GenericPool.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/ScrollView.h"
#include "rewards/reveal/screens/RewardViewController.h"

// clang-format off
namespace App { class CurrencyFlowService; class ProjectInfo; class UIFlowPool; }
namespace Core { class CurrencySave; }
namespace Challenges { class ChallengesService; class DailyChallengeService; class TimedChallengeService; }
namespace Kto::UiFramework { class UIFrame; }
namespace Progression { class RewardPathUnlockInfo; }
namespace Rewards { class RewardSequenceManager; }
// clang-format on

namespace Challenges::UI {

class ChallengesEntryController;

/// The challenges tab: the day's challenge, the timed ones, the permanent path and what has been completed, one
/// section under the other. Each opening builds the list anew from the save and picks the entry to scroll to; an
/// opening right after a challenge match scrolls to the challenge just played and has the service show its result,
/// which the match's end recorded, exactly once, whether the hub stays open, closes or is rebuilt meanwhile.
class ChallengesHubScreen : public UIScreen, public IChallengesHub {
public:
    struct Section {
        Prefab<ChallengesEntryController> EntryTemplate;
        Ref<Node> ContentRoot;
        Ref<Node> SceneObject;
        std::unique_ptr<Kto::Toolbox::GenericPool<Ref<ChallengesEntryController>>> EntryPool;

        DESCRIBE(Section, (), EntryTemplate, ContentRoot, SceneObject)
    };

    struct ChallengeRewardView {
        Prefab<Rewards::RewardViewController> MainRewardView;
        Prefab<Rewards::RewardViewController> EntryRewardView;

        DESCRIBE(ChallengeRewardView, (), MainRewardView, EntryRewardView)
    };

    struct DooberParams {
        const Core::CurrencyData* CurrencyData = nullptr;
        App::UIFlowHandler::Parameters Params;

        DESCRIBE(DooberParams, (), CurrencyData, Params)
    };

    Event<> OnScreenOpened;
    Event<> OnScreenClosed;
    Event<bool> OnPlayInteractChange;

    float rewardClaimDelay = 1;
    float AutoScrollTime = 0.5f;
    float ProgressTweenDuration = 1;
    Ease ProgressEaseType = Ease::Linear;

    // What the challenges service asks while it records a result.

    bool IsHubOpen() const override { return IsOpened(); }
    /// Builds the list again in place, with no scroll and no result to hand over.
    void Refresh() override;
    /// The progress animation of the challenge just won; ends at once while the hub is closed.
    Task<> RefreshCurrentChallenge() override;
    void HoldBackBar(const RewardDataPtr& reward) override;
    /// Flies a currency reward to its bar, which counts up to the balance as the first icon lands; nothing for any
    /// other reward.
    Task<> DoRewardDoober(RewardDataPtr reward, const ChallengeData* challenge, bool fromCenter) override;
    Task<> PlayChallengeTransition(const ChallengeData* challenge, TransitionStates state) override;
    /// The reward sequence of a chest that a path gave; it ends with the sequence, or at once while the hub is closed.
    Task<> ShowChestRewards(const Rewards::ChestData* chest, RewardInfos rewards) override;

    /// The next opening scrolls to this challenge, if it shows it, instead of the one it would pick; an open hub
    /// scrolls there at once. The way to get an item that a challenge pays.
    void FocusChallenge(const ChallengeData* challenge);

    /// The post-match flow, which the debug page may also start.
    Task<> HandleRewardCollection();
    Task<> AutoScrollToChallenge(const ChallengeData* challenge);
    const ChallengeRewardView& GetRewardViewTemplate(const IRewardData* reward) const;
    /// Null for a challenge that the list does not show.
    ChallengesEntryController* FindEntry(const ChallengeData* challenge) const;
    const ChallengeData* GetChallengeData(const std::string& saveId) const;
    bool IsAvailable(const ChallengeData& challenge) const;

private:
    void OnCreated() override;
    /// At its first opening.
    void SetUpOnce();
    void OnOpened() override;
    void OnClosed() override;
    void ReleaseBar(const Core::CurrencyData* currency);
    void ReleaseBars();
    void OnDestroy() override;

    void OnContextChanged();
    void MakePools();
    void BuildSections();
    void BuildDailySection();
    void BuildTimedSection();
    void BuildPermanentSection();
    void BuildCompletedSection();
    ChallengesEntryController& TakeEntry(Section& section, const ChallengeData& challenge, const std::string& saveId);
    void UpdateScrollToChallenge(const std::string& saveId, const ChallengeData& challenge);
    void RebuildLayout() const;
    void ReturnEntries();
    /// Has the service show the waiting result, once however often it is asked.
    void ProcessResult();
    Task<> ProcessPendingResult();

    Inject<ProjectInfo> _projectInfo{this};
    Inject<ChallengesSave> _challengesSave{this};
    Inject<App::UIFlowPool> _uiFlowPool{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<ChallengesService> _challengesService{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<const PermanentChallengesDatabase> _permanentChallengesDatabase{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<Rewards::RewardSequenceManager> _rewardSequenceManager{this};
    /// Bound by their calendar events, if these have come.
    Inject<DailyChallengeService> _boundDailyService{this, WhileBound};
    Inject<TimedChallengeService> _boundTimedService{this, WhileBound};
    /// The menu's, where the bars are.
    Inject<App::CurrencyFlowService> _flows{this, WhileBound};
    /// As the hub, for as long as it is there.
    BindingScope _bindings;
    Ref<DailyChallengeService> _dailyChallengeService;
    Ref<TimedChallengeService> _timedChallengeService;

    Section dailySection;
    Section timedSection;
    Section permanentSection;
    Section completedSection;
    Ref<ScrollView> scrollRect;
    ChallengeRewardView CurrencyRewardView;
    ChallengeRewardView GearRewardView;
    ChallengeRewardView ChestRewardView;
    ChallengeRewardView CostumeRewardView;
    ChallengeRewardView CostumeFragmentRewardView;
    ChallengeRewardView TrailAndSmashView;
    std::vector<DooberParams> DooberParamsList;

    std::map<const ChallengeData*, Ref<ChallengesEntryController>> _entries;
    std::map<std::string, const ChallengeData*> _challengesWithSaveID;
    std::vector<const ChallengeData*> _completedChallenges;
    std::map<const Core::CurrencyData*, DooberParams> _dooberList;
    /// Bars that show the balance from before a granted reward, until its flight lands.
    std::vector<const Core::CurrencyData*> _heldBars;
    const ChallengeData* _scrollToChallenge = nullptr;
    /// Asked for from outside, for the next opening only.
    const ChallengeData* _focusedChallenge = nullptr;
    std::optional<ChallengeCompletedState> _scrollToChallengeState;
    /// From the start of a post-match flow until its result has been handed over, by the flow or by a close.
    bool _isResultPending = false;
    bool _isReady = false;

    DESCRIBE(ChallengesHubScreen, (UIScreen), rewardClaimDelay, dailySection, timedSection, permanentSection,
             completedSection, scrollRect, CurrencyRewardView, GearRewardView, ChestRewardView, CostumeRewardView,
             CostumeFragmentRewardView, TrailAndSmashView, DooberParamsList, AutoScrollTime, ProgressTweenDuration,
             ProgressEaseType)
};

} // namespace Challenges::UI
