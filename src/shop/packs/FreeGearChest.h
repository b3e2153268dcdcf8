#pragma once

#include "app/Prelude.h"
#include "app/prefs/ISavableDataFactory.h"
#include "core/rewards/RewardInfo.h"

// clang-format off
namespace App { class ShopConfigs; }
namespace Rewards { struct ChestData; struct ChestDatabase; class RewardProcessor; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop {

/// The shop's gear chest for an ad, up to a daily limit that the shop's settings give. Each claim moves the reset to
/// the next local midnight after it, counted on server time: that one reset goes by the player's wall clock while the
/// rest of the shop goes by UTC is on purpose. Claims and resets need server time, and grant nothing without it. The
/// count and the reset are kept in the preferences under the chest's id.
class FreeGearChest : public Object {
public:
    static constexpr const char* Placement = "gear_free_chest_pack";

    enum class ClaimResult { Granted, SoldOut, NoServerTime, NoAd, NotWatched, Busy };
    struct Claim {
        ClaimResult result = ClaimResult::NotWatched;
        /// What the chest gave, granted already; empty unless granted.
        RewardInfos rewards;
    };

    /// The configured chest, or the database's chest for an ad when that id has none.
    const Rewards::ChestData* GetChest() const;
    int GetDailyLimit() const;
    int GetCount() const;
    /// Server time, in Unix seconds, from which the count starts again at 0.
    std::int64_t GetResetTime() const;

    /// Starts the count again once server time has reached the reset.
    void CheckCoolDown();
    bool IsSoldOut() const { return GetCount() >= GetDailyLimit(); }
    /// Until the reset, never below zero; zero without server time.
    std::chrono::seconds GetTimeToReset() const;

    /// Shows the ad and, once it has been watched to its end, counts the claim and grants the chest. It finishes even
    /// if whoever asked has gone, so a screen only awaits it.
    Task<Claim> ClaimRewarded();
    /// What a claim does once its ad has been watched: counts it, moves the reset and grants the chest.
    RewardInfos Grant(std::int64_t serverTime);

    /// From that local wall-clock time to the next local midnight, in whole seconds.
    static std::chrono::seconds GetTimeToLocalMidnight(UtcTime utcNow, std::chrono::seconds localOffset);
    /// As "07h 05m 09s".
    static std::string FormatTimeLeft(std::chrono::seconds time);

private:
    ISavableData<std::int64_t> GetResetPref() const;
    ISavableData<int> GetCountPref() const;

    Inject<App::ShopConfigs> _shopConfigs{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    bool _isClaiming = false;
};

} // namespace Shop
