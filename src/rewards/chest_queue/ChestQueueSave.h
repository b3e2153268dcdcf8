#pragma once

#include "core/save/Savable.h"

namespace ChestQueue {

/// Chest ids by slot. The list only grows: a slot that is null, empty or past its end holds nothing.
using SlotIds = std::vector<std::optional<std::string>>;

struct ChestQueueSaveObject {
    /// Matches counted towards the next chest.
    int ChestRewardCounter = 0;
    std::optional<std::string> NextFreeChest;
    /// Chests that are unlocking, or ready.
    SlotIds TimedChestIds;
    /// Chests that wait to be started.
    SlotIds UntimedChestIds;
    /// How many chests each queue has given.
    OrderedMap<std::string, int> QueueIndexInTour;
    /// When each unlock ends, in seconds since the epoch.
    OrderedMap<std::string, std::uint64_t> Timers;

    DESCRIBE(ChestQueueSaveObject, (), ChestRewardCounter, NextFreeChest, TimedChestIds, UntimedChestIds,
             QueueIndexInTour, Timers)
};

/// What is in the chest slots. The rules are `ChestQueueUtility`'s.
class ChestQueueSave : public Savable<ChestQueueSaveObject> {
public:
    static constexpr const char* SaveId = "chestQueue";

    int GetChestRewardCounter() const { return _save.ChestRewardCounter; }
    void IncrementChestRewardCounter();
    void ClearChestRewardCounter();

    const std::optional<std::string>& GetNextFreeChest() const { return _save.NextFreeChest; }
    void SetNextFreeChest(std::string chestId);

    const SlotIds& GetTimedChestIds() const { return _save.TimedChestIds; }
    void SetTimedChestAt(int index, std::string chestId) { SetAt(_save.TimedChestIds, index, std::move(chestId)); }
    void RemoveTimedChestAt(int index) { SetAt(_save.TimedChestIds, index, std::nullopt); }

    const SlotIds& GetUntimedChestIds() const { return _save.UntimedChestIds; }
    void SetUntimedChestAt(int index, std::string chestId) { SetAt(_save.UntimedChestIds, index, std::move(chestId)); }
    void RemoveUntimedChestAt(int index) { SetAt(_save.UntimedChestIds, index, std::nullopt); }

    /// A queue that is asked for the first time gets an entry of 0, which is written with the next real change.
    int GetQueueIndex(const std::string& queueId) { return _save.QueueIndexInTour[queueId]; }
    void IncrementQueueIndex(const std::string& queueId);

    /// 0 for a timer that is not set.
    std::uint64_t GetTimerUnixTime(const std::string& id) const { return _save.Timers.GetOr(id, 0); }
    void SetTimer(const std::string& id, std::uint64_t unixSeconds);
    void RemoveTimer(const std::string& id);

private:
    void SetAt(SlotIds& ids, int index, std::optional<std::string> chestId);
};

} // namespace ChestQueue
