/*
 * Turns the time left on a slot into a gem price or a number of ads, and ends the wait sooner by
 * writing an earlier ready time back through `ChestQueueUtility`. The time left is the slot's
 * stored timer minus the session's server time, so no copy of it is kept here. Prices and minutes
 * are read from the config at each call.
 */
#include "rewards/chest_queue/ChestUnlockShortcuts.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/configs/ChestQueueConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "backend/library/session/Session.h"
#include "core/currency/CurrencySave.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chest_queue/ChestQueueUtility.h"

namespace ChestQueue {
namespace {

using namespace std::chrono;

float InHours(milliseconds time) {
    return duration<float, std::ratio<3600>>(time).count();
}
float InMinutes(milliseconds time) {
    return duration<float, std::ratio<60>>(time).count();
}

} // namespace

// Rounds up the gems, not the hours: at 10 gems an hour, 61 minutes cost 10.17, so 11.
int ChestUnlockShortcuts::GetFinishNowPrice(const Rewards::ChestData& chest, milliseconds remaining) const {
    const int pricePerHour = _chestQueueConfigs->GetData().chestQueueSettings.finishNowPrice.GetPricePerHour(chest.Id);
    return static_cast<int>(std::ceil(static_cast<float>(pricePerHour) * InHours(remaining)));
}

// A last ad counts whole even if little is left for it: 61 minutes at 30 per ad take 3 ads, 60
// minutes take 2.
int ChestUnlockShortcuts::GetAdsToFinish(milliseconds remaining) const {
    const int minutesPerAd = _chestQueueConfigs->GetData().chestQueueSettings.rewardedMinusMinutes;
    return static_cast<int>(std::ceil(InMinutes(remaining) / static_cast<float>(minutesPerAd)));
}

bool ChestUnlockShortcuts::TryFinishNow(int slot, const Rewards::ChestData& chest) {
    // Zero means that server time is unknown; the time left would then be counted from the epoch,
    // and the price with it.
    if (Halyx::Session::GetTime() == 0)
        return false;
    const int price = GetFinishNowPrice(chest, GetRemaining(slot));
    const std::string& gem = _currencyDatabase->Gem()->Uid;
    if (_currencySave->GetValue(gem) < static_cast<float>(price))
        return false;
    _currencySave->ChangeCurrency(gem, static_cast<float>(-price), "chest_queue_pay");
    // The epoch: ready from now on, with no notification left to come.
    _chestQueueUtility->SetChestRemainingTime(slot, UtcTime{});
    return true;
}

Task<bool> ChestUnlockShortcuts::WatchAd(int slot) {
    if (!co_await _gateway->Services.Ad->ShowRewarded(AdPlacement))
        co_return false;
    const minutes off{_chestQueueConfigs->GetData().chestQueueSettings.rewardedMinusMinutes};
    // The timer is read after the ad, so a change made to it meanwhile is kept. An end that falls
    // in the past just makes the chest ready.
    _chestQueueUtility->SetChestRemainingTime(slot, _chestQueueUtility->GetChestTimer(slot) - off);
    co_return true;
}

milliseconds ChestUnlockShortcuts::GetRemaining(int slot) const {
    const UtcTime now{seconds{Halyx::Session::GetTime()}};
    return _chestQueueUtility->GetChestTimer(slot) - now;
}

} // namespace ChestQueue
