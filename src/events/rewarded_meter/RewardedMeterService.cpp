/*
 * Holds the running event, the saved count of watched ads and a claim flag per milestone. A
 * watched ad raises the count through AddRewardedAmount, which tells its listeners; Claim then
 * checks the count, sets the flag, publishes the claim and returns the reward for the caller to
 * grant. The event may arrive before start-up has finished, so most calls test for both the event
 * and the save.
 */
#include "events/rewarded_meter/RewardedMeterService.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/events/IEventBus.h"
#include "backend/library/session/Session.h"
#include "content/liveops/LiveEventClock.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Events {

void RewardedMeterService::OnReady() {
    // Start waits across frames, so the starting flag keeps a second call from running it again
    // and subscribing twice.
    if (_isReady || std::exchange(_isStarting, true))
        return;
    Start().Forget();
}

Task<> RewardedMeterService::Start() {
    co_await Wait::Until([this] { return _gateway->IsReady(); });
    _save = _savableDataFactory->Create(REWARDED_METER_KEY, RewardedMeterSave{});
    if (const auto ads = _gateway->Services.Ad)
        ads->OnRewardedShown.Subscribe(this, &RewardedMeterService::OnRewardedShown);
    // Set last, so that once IsReady holds, the save exists too.
    _isReady = true;
}

// Only told: the meter counts the ads of its own screen, not every rewarded ad.
void RewardedMeterService::OnRewardedShown(bool success) {
    if (success)
        Log::Info("[VornGames/RewardedMeter] OnRewardedShown: {}", std::hash<const void*>{}(this));
}

void RewardedMeterService::SetRewardedMeterEventConfig(RewardedMeterEvent event) {
    _event = std::move(event);
    if (const Ref<IRewardedMeterScreens> screens = _screens)
        screens->ShowEventButton();
}

void RewardedMeterService::AddRewardedAmount() {
    if (!_event || !_save)
        return;
    // The record may still belong to an earlier event. Its count is then dropped and this ad is
    // the new event's first: 7 under another id becomes 1, not 8.
    RewardedMeterSave record = _save->Get();
    if (record.id == _event->EventId) {
        ++record.amount;
    } else {
        record = {.id = _event->EventId, .amount = 1};
    }
    // Stored before the event is raised, because listeners may ask HasAnyRewardToClaim, which
    // reads the count back from the save.
    _save->Set(record);
    OnRewardedAmountChanged.Raise(record.amount);
}

int RewardedMeterService::GetRewardedAmount() const {
    if (!_event || !_save)
        return 0;
    const RewardedMeterSave record = _save->Get();
    return record.id == _event->EventId ? record.amount : 0;
}

bool RewardedMeterService::HasAnyRewardToClaim() const {
    std::vector<Milestone> rewards;
    if (!TryGetRewards(rewards))
        return false;
    const int count = GetRewardedAmount();
    // Milestones are sorted by need, so the first unreached one ends the search. With needs 1, 3,
    // 5 and a count of 3, only the first two are asked about.
    for (std::size_t index = 0; index < rewards.size() && count >= rewards[index].rewardedCount; ++index) {
        if (!IsClaimed(index))
            return true;
    }
    return false;
}

bool RewardedMeterService::TryGetRewards(std::vector<Milestone>& rewards) const {
    if (!IsReady() || _event->Rewards.empty())
        return false;
    rewards = _event->Rewards;
    return true;
}

bool RewardedMeterService::TryGetEndTime(std::int64_t& endDateSec) const {
    if (Halyx::Session::GetTime() == 0 || !_event)
        return false;
    endDateSec = _event->endDateSec;
    return true;
}

std::string RewardedMeterService::GetClaimKey(std::size_t index) const {
    // Event "spring" and index 2 give "RewardedMeter_IsClaimed_spring_2".
    return fmt::format(REWARDED_METER_IS_CLAIMED, _event ? _event->EventId : "", index);
}

bool RewardedMeterService::IsClaimed(std::size_t index) const {
    return _savableDataFactory->Create(GetClaimKey(index), false).Get();
}

std::optional<Shop::Reward> RewardedMeterService::Claim(std::size_t index) {
    if (!IsReady() || index >= _event->Rewards.size())
        return std::nullopt;
    const Milestone& milestone = _event->Rewards[index];
    // The count and flag are read afresh here, so a caller holding an old count cannot claim early
    // or twice.
    if (GetRewardedAmount() < milestone.rewardedCount || IsClaimed(index))
        return std::nullopt;
    // Flagged before anything is granted: a fault while granting must never let it be claimed twice.
    _savableDataFactory->Create(GetClaimKey(index), false).Set(true);
    // Published after the flag is set, so a subscriber that looks for unclaimed milestones no
    // longer finds this one.
    _eventBus->Publish(RewardedMeterRewardClaimedEvent{});
    return milestone.reward;
}

Task<RewardedMeterService::WatchResult> RewardedMeterService::WatchAd() {
    // By the clock: an event that ended while its screen stood takes no more ads.
    if (!_event || Content::LiveOps::GetTimeUntil(_event->endDateSec).count() <= 0)
        co_return WatchResult::NoEvent;
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _gateway->Services.Ad;
    if (!ads || !ads->HasRewardedVideo(""))
        co_return WatchResult::NoAd;
    // Suspends until the ad is over; a false result leaves the count as it was.
    if (!co_await ads->ShowRewarded(AdPlacement))
        co_return WatchResult::NotWatched;
    // An ad that was already showing as the event ended still counts: the player watched it while it ran.
    AddRewardedAmount();
    co_return WatchResult::Counted;
}

} // namespace Events
