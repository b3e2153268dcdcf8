#pragma once

#include "app/Prelude.h"

// clang-format off
namespace App { class ChestQueueConfigs; struct CurrencyDatabase; }
namespace Core { class CurrencySave; }
namespace Rewards { struct ChestData; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace ChestQueue {

class ChestQueueUtility;

/// The two ways to shorten a chest's unlock: gems for the time that is left, priced by the hour, or rewarded ads that
/// each take some minutes off its end. Both go by server time, and do nothing without it.
class ChestUnlockShortcuts : public Object {
public:
    static constexpr const char* AdPlacement = "chest_queue_info_screen";

    /// The gems that finish it now, for every hour left or part of one.
    int GetFinishNowPrice(const Rewards::ChestData& chest, std::chrono::milliseconds remaining) const;
    /// The ads that it would take, each counting for its minutes.
    int GetAdsToFinish(std::chrono::milliseconds remaining) const;

    /// Spends the gems and makes the chest ready; false, spending nothing, without server time or enough gems.
    bool TryFinishNow(int slot, const Rewards::ChestData& chest);
    /// Shows the ad; once it has been watched to its end, the slot's unlock ends that much sooner. The ad's minutes
    /// are taken off even if the screen that asked has gone, so a screen only awaits this.
    Task<bool> WatchAd(int slot);

private:
    std::chrono::milliseconds GetRemaining(int slot) const;

    Inject<ChestQueueUtility> _chestQueueUtility{this};
    Inject<App::ChestQueueConfigs> _chestQueueConfigs{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
};

} // namespace ChestQueue
