/*
 * Gives a gear chest for a watched ad, a limited number of times until a stored reset time.
 * ClaimRewarded first lets CheckCoolDown clear an expired count, then checks the limit, the server
 * time and the ad, and only after the ad calls Grant. Grant stores the new reset and count before
 * it hands the chest to the reward processor. Both stored values are keyed by the id of the chest
 * that GetChest picks, so another configured chest has its own count and reset.
 */
#include "shop/packs/FreeGearChest.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/configs/ShopConfigs.h"
#include "backend/library/session/Session.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chests/ChestData.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/ItemRewards.h"

namespace Shop {

using namespace std::chrono;

const Rewards::ChestData* FreeGearChest::GetChest() const {
    const std::string& id = _shopConfigs->GetData().gearFreeChestID;
    if (const Rewards::ChestData* chest = _chestDatabase->TryGetChestData(id))
        return chest;
    return _chestDatabase->FreeWithAdChest;
}

int FreeGearChest::GetDailyLimit() const {
    return _shopConfigs->GetData().gearFreeChestDailyLimit;
}

int FreeGearChest::GetCount() const {
    return GetCountPref().Get();
}

std::int64_t FreeGearChest::GetResetTime() const {
    return GetResetPref().Get();
}

void FreeGearChest::CheckCoolDown() {
    const std::int64_t now = Halyx::Session::GetTime();
    // Unknown server time reads 0 and must not clear anything. The last test saves a write when
    // the count is 0 already.
    if (now != 0 && now >= GetResetTime() && GetCount() != 0)
        GetCountPref().Set(0);
}

seconds FreeGearChest::GetTimeToReset() const {
    const std::int64_t now = Halyx::Session::GetTime();
    return now == 0 ? seconds{} : seconds{std::max<std::int64_t>(GetResetTime() - now, 0)};
}

Task<FreeGearChest::Claim> FreeGearChest::ClaimRewarded() {
    // The flag stays set across the wait for the ad, so a second tap gets Busy. That early return
    // comes before the scope guard exists, so it cannot clear the flag of the claim still running.
    if (std::exchange(_isClaiming, true))
        co_return Claim{ClaimResult::Busy};
    const ScopeExit done{[this] { _isClaiming = false; }};
    CheckCoolDown();
    if (IsSoldOut())
        co_return Claim{ClaimResult::SoldOut};
    // Asked before the ad as well, so that nobody watches one for a chest that cannot be given.
    if (Halyx::Session::GetTime() == 0)
        co_return Claim{ClaimResult::NoServerTime};
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _gateway->Services.Ad;
    if (!ads || !ads->HasRewardedVideo(""))
        co_return Claim{ClaimResult::NoAd};
    if (!co_await ads->ShowRewarded(Placement))
        co_return Claim{ClaimResult::NotWatched};
    // Read again because time has passed during the ad; the reset is counted from this later
    // moment.
    const std::int64_t now = Halyx::Session::GetTime();
    if (now == 0)
        co_return Claim{ClaimResult::NoServerTime};
    co_return Claim{ClaimResult::Granted, Grant(now)};
}

RewardInfos FreeGearChest::Grant(std::int64_t serverTime) {
    const UtcTime utcNow = Clock::GetUtcNow();
    const seconds toMidnight = GetTimeToLocalMidnight(utcNow, Clock::GetLocalOffset(utcNow));
    // Only the distance to midnight comes from the local clock. At 22:30:00 local time that is
    // 5400 seconds, added to the server's time.
    GetResetPref().Set(serverTime + toMidnight.count());
    GetCountPref().Set(GetCount() + 1);
    const Rewards::ChestRewardData chest{GetChest()};
    return _rewardProcessor->ProcessRewardData(&chest, Placement);
}

seconds FreeGearChest::GetTimeToLocalMidnight(UtcTime utcNow, seconds localOffset) {
    const sys_time<milliseconds> localNow = utcNow + localOffset;
    // The day after today's floor, so exactly at midnight the result is a full 86400 seconds, not
    // 0.
    const sys_days nextMidnight = floor<days>(localNow) + days{1};
    return duration_cast<seconds>(nextMidnight - localNow);
}

std::string FreeGearChest::FormatTimeLeft(seconds time) {
    // Hours do not wrap at a day: 25509 seconds give "07h 05m 09s" and 86400 give "24h 00m 00s".
    const hh_mm_ss<seconds> parts{std::max(time, seconds{})};
    return fmt::format("{:02}h {:02}m {:02}s", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

ISavableData<std::int64_t> FreeGearChest::GetResetPref() const {
    return _savableDataFactory->Create<std::int64_t>(GetChest()->Id + "_rewarded_cooldown", 0);
}

ISavableData<int> FreeGearChest::GetCountPref() const {
    return _savableDataFactory->Create(GetChest()->Id + "_rewarded_count", 0);
}

} // namespace Shop
