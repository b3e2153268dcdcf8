/*
 * Runs the chest screen and, on request, the ad that swaps it for a free chest. One completion
 * callback serves both: closing the first sequence runs it, while the ad path hands it on to the
 * second. The remembered chest and source go into the analytics label of that second chest.
 */
#include "rewards/reveal/screens/RewardSequenceManager.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/analytics/AnalyticService.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chests/ChestData.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"

namespace Rewards {

void RewardSequenceManager::Open(const ChestData* chest, const RewardInfos& rewards, bool freeWithAdEnabled,
                                 std::string source, Callback<> onComplete) {
    _chest = chest;
    _source = std::move(source);
    _onComplete = std::move(onComplete);
    _screen = _uiFrame->GetOrCreateScreen<RewardSequenceScreen>();
    _screen->OnFreeWithAd.Subscribe(this, [this] { OnFreeWithAd().Forget(); });
    _screen->OnCloseEvent.Subscribe(this, &RewardSequenceManager::OnClosed);
    _screen->Open(
        {.ChestVisualData = &chest->ChestVisualData, .Rewards = rewards, .FreeWithAdEnabled = freeWithAdEnabled});
}

void RewardSequenceManager::Unsubscribe() {
    if (_screen) {
        _screen->OnFreeWithAd.Unsubscribe(this);
        _screen->OnCloseEvent.Unsubscribe(this);
    }
}

void RewardSequenceManager::OnClosed() {
    Unsubscribe();
    // Emptied before it runs, so that a callback which opens another sequence can store its own
    // without losing it.
    std::exchange(_onComplete, {})();
}

Task<> RewardSequenceManager::OnFreeWithAd() {
    // A second tap while an ad is pending ends here; the scope exit below clears the flag on every
    // later way out.
    if (std::exchange(_isWatchingAd, true))
        co_return;
    const ScopeExit done{[this] { _isWatchingAd = false; }};
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _gateway->Services.Ad;
    if (!ads->HasRewardedVideo("")) {
        _toastFeedback->Show("No ads available");
        co_return;
    }
    // If the screen closed during the ad, the completion has already run, and no free chest is
    // granted.
    if (!co_await ads->ShowRewarded(FreeChestWithAdKey) || !_screen->IsOpened())
        co_return;

    // The completion waits for the free chest's own sequence.
    Unsubscribe();
    _screen->Close();
    const ChestData* freeChest = _chestDatabase->FreeWithAdChest;
    const RewardInfos rewards =
        _rewardProcessor->ProcessRewardData(std::make_shared<ChestRewardData>(freeChest), _source, false);
    // Has to precede the reopening, which overwrites source and chest. A source "shop" and a chest
    // "chest_wood" give "shop_chest_wood".
    _analyticService->TrackChestOpen(freeChest->Id, rewards, fmt::format("{}_{}", _source, _chest->Id));
    Open(freeChest, rewards, false, "", std::exchange(_onComplete, {}));
}

} // namespace Rewards
