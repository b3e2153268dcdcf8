/*
 * Shows what an ended streak had collected and settles it one of two ways. Refresh rebuilds the
 * reward list and win count from the event's record at each opening. Refusing goes through the
 * confirmation panel to the service and closes the screen; claiming runs as a task that waits for
 * a rewarded ad, takes the pot from the service, opens its chests one after another and then
 * closes. The _isClaiming flag keeps the two ways apart while a claim is under way.
 */
#include "events/win_streak/screens/WinStreakPathExpiredScreen.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/feedback/ToastFeedback.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chests/ChestData.h"
#include "rewards/reveal/screens/RewardContainer.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"

namespace Events::WinStreakPath::UI {
namespace {

using Pot = WinStreakPathService::GrantedPot;

/// Not the screen's: once the ad has been watched, the pot is granted even if the screen has gone meanwhile.
Task<std::optional<Pot>> WatchAdForPot(Ref<VornGames::Framework::Ads::IAdProvider> ads,
                                       Ref<WinStreakPathService> service, std::string eventId) {
    // The service reference is tested after the wait, because the service may have gone while the
    // ad was playing.
    if (!co_await ads->ShowRewarded(WinStreakPathExpiredScreen::ExpiredEventKey) || !service)
        co_return std::nullopt;
    co_return service->TakePot(eventId, WinStreakPathExpiredScreen::ExpiredEventKey);
}

} // namespace

void WinStreakPathExpiredScreen::OnCreated() {
    rejectButton->OnClick.Subscribe(this, [this] { ShowConfirm(true); });
    cancelButton->OnClick.Subscribe(this, [this] { ShowConfirm(false); });
    confirmButton->OnClick.Subscribe(this, &WinStreakPathExpiredScreen::Refuse);
    adButton->OnClick.Subscribe(this, &WinStreakPathExpiredScreen::OnAdClicked);
}

void WinStreakPathExpiredScreen::OnOpened() {
    // A claim leaves the flag set and the button disabled when it succeeds, so both are put back
    // for the next opening.
    _isClaiming = false;
    adButton->interactable = true;
    ShowConfirm(false);
    Refresh();
}

void WinStreakPathExpiredScreen::Refresh() {
    const EventSave* record = _service->GetSave()->GetEventSave(Parameters.EventId);
    // An event without a record counts as zero wins and still gets a valid list and label.
    const int wins = record ? record->WinCount : 0;
    std::vector<std::shared_ptr<Rewards::RawRewardData>> rewards;
    for (Rewards::RawRewardData& reward : _service->GetRewardsUpUntilWinCount(Parameters.EventId, wins))
        rewards.push_back(std::make_shared<Rewards::RawRewardData>(std::move(reward)));
    rewardContainer->Initialize(rewards, false);
    winCountText->SetText(fmt::format("{}", wins));
}

void WinStreakPathExpiredScreen::ShowConfirm(bool shown) {
    // The confirmation neither opens nor closes during a claim, just as Refuse does nothing then.
    if (!_isClaiming)
        confirmPanel->SetActive(shown);
}

void WinStreakPathExpiredScreen::Refuse() {
    if (_isClaiming)
        return;
    _service->RefusePot(Parameters.EventId);
    Close();
}

void WinStreakPathExpiredScreen::OnAdClicked() {
    if (!_isClaiming)
        Claim().Forget();
}

Task<> WinStreakPathExpiredScreen::Claim() {
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _gateway->Services.Ad;
    if (!ads || !ads->HasRewardedVideo("")) {
        _toastFeedback->Show("No video available");
        co_return;
    }
    // Set before the first wait, so that a second click or a refusal cannot start while the ad
    // runs.
    _isClaiming = true;
    adButton->interactable = false;
    std::optional<Pot> pot = co_await WatchAdForPot(ads, Ref<WinStreakPathService>{_service}, Parameters.EventId);
    if (!pot) {
        // Not watched to its end: the offer stands.
        _isClaiming = false;
        adButton->interactable = true;
        co_return;
    }
    co_await RevealChests(std::move(*pot));
    Close();
}

// Everything is the player's already; the other rewards were added to their bars with the grant.
Task<> WinStreakPathExpiredScreen::RevealChests(Pot pot) {
    for (const auto& [reward, contents] : pot.chests) {
        const Rewards::ChestData* chest = _chestDatabase->GetChestData(reward.id);
        if (!chest)
            continue;
        // The handler is owned by the process, not the screen, and may run after this coroutine
        // has gone; the shared flag stays alive for both.
        auto isDone = std::make_shared<bool>(false);
        _rewardSequenceManager->Open(chest, contents, true, ExpiredEventKey,
                                     {Owner::Process(), [isDone] { *isDone = true; }});
        co_await Wait::Until([isDone] { return *isDone; });
    }
}

} // namespace Events::WinStreakPath::UI
