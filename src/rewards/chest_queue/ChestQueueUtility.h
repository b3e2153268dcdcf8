#pragma once

#include "app/Prelude.h"
#include "rewards/chest_queue/ChestQueueData.h"
#include "rewards/chest_queue/ChestQueueSave.h"
#include "rewards/kinds/ItemRewards.h"

// clang-format off
namespace App { class ChestQueueConfigs; class ToastFeedback; }
namespace App { class IRoadUnlocks; }
namespace Main { struct TourDatabase; }
namespace Rewards { class RewardProcessor; }
// clang-format on

namespace ChestQueue {

class ChestQueueNotificationHandler;

/// The rules of the chest slots. An earned chest waits in a slot, untimed, until the player starts it. Then it is
/// timed: it unlocks on server time, one chest at a time, and can be claimed once its timer is over.
class ChestQueueUtility : public Object, public IInjectionReady {
public:
    /// Only an unlock in one of the first so many slots keeps another from starting.
    static constexpr int MaxSlots = 4;

    /// By slot, up to the last that was ever used. The `ChestData` of a free one is null.
    std::vector<Rewards::ChestRewardData> GetUntimedChests() const;
    /// The same, each with the time that it is ready.
    std::vector<std::pair<Rewards::ChestRewardData, UtcTime>> GetTimedChests() const;

    bool HasEmptySpace() const;
    /// The lowest free slot.
    std::optional<int> TryGetEmptyChestIndex() const;
    bool TryAddUntimedChest(const Rewards::ChestData& chest);
    /// Moves the queue of the player's tour on by one.
    const Rewards::ChestData& GetNextChestInQueue();

    /// What `TryAddTimedChest` would tell the player, if it would refuse.
    std::optional<std::string> GetUnlockRefusal(int slot, bool force) const;
    /// Starts the slot's unlock, or says in a toast why not. With `force` it does not need server time.
    bool TryAddTimedChest(int slot, bool force);

    static std::string GetTimerId(int slot) { return fmt::format("TimedChest_{}", slot); }
    /// The epoch for a timer that is not set.
    UtcTime GetTimerEndDateTime(const std::string& timerId) const;
    UtcTime GetChestTimer(int slot) const { return GetTimerEndDateTime(GetTimerId(slot)); }
    /// Never while server time is unknown.
    bool IsTimerOver(const std::string& timerId) const;
    void SetChestRemainingTime(int slot, UtcTime readyTime);

    /// Both grant the loot, list it in `rewards` and free the slot.
    bool TryClaimTimedChest(int slot, RewardInfos& rewards) { return ClaimTimedChest(slot, rewards, false); }
    bool ForceClaimTimedChest(int slot, RewardInfos& rewards) { return ClaimTimedChest(slot, rewards, true); }

    void OnReady() override { FreeSlotsOfUnknownChests(); }

private:
    using ChestIds = std::vector<std::string>;

    const Rewards::ChestData* FindChest(const SlotIds& ids, int slot) const;
    bool ClaimTimedChest(int slot, RewardInfos& rewards, bool skipTimer);
    void FreeTimedSlot(int slot);
    void FreeSlotsOfUnknownChests();
    void CheckAndCacheChestQueue();
    const ChestIds& GetQueue(const std::string* queueId) const;

    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<ChestQueueSave> _save{this};
    Inject<const ChestQueueDatabase> _database{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<ChestQueueConfigs> _configs{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const Main::TourDatabase> _tourDatabase{this};
    Inject<ChestQueueNotificationHandler> _notificationHandler{this};

    /// Queue ids by tour name.
    OrderedMap<std::string, std::string> _tourAndChestQueue;
    OrderedMap<std::string, ChestIds> _cachedChestQueue;
    OrderedMap<std::string, ChestIds> _remoteChestQueue;
};

} // namespace ChestQueue
