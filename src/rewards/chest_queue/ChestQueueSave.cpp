/*
 * Changes the saved state of the chest slots, the queues and the timers. Each change raises
 * `OnChanged`, also when the new value equals the old one.
 */
#include "rewards/chest_queue/ChestQueueSave.h"

namespace ChestQueue {

void ChestQueueSave::IncrementChestRewardCounter() {
    ++_save.ChestRewardCounter;
    OnChanged.Raise();
}

void ChestQueueSave::ClearChestRewardCounter() {
    _save.ChestRewardCounter = 0;
    OnChanged.Raise();
}

void ChestQueueSave::SetNextFreeChest(std::string chestId) {
    _save.NextFreeChest = std::move(chestId);
    OnChanged.Raise();
}

void ChestQueueSave::IncrementQueueIndex(const std::string& queueId) {
    // An unknown queue starts at 0, so its first increment leaves 1.
    ++_save.QueueIndexInTour[queueId];
    OnChanged.Raise();
}

void ChestQueueSave::SetTimer(const std::string& id, std::uint64_t unixSeconds) {
    _save.Timers.Set(id, unixSeconds);
    OnChanged.Raise();
}

void ChestQueueSave::RemoveTimer(const std::string& id) {
    _save.Timers.Remove(id);
    OnChanged.Raise();
}

void ChestQueueSave::SetAt(SlotIds& ids, int index, std::optional<std::string> chestId) {
    // Fills the gap with empty slots: setting index 2 in an empty list makes it three long.
    // Removal passes through here as well and blanks the entry, so the other chests keep their
    // slot numbers.
    while (std::ssize(ids) <= index)
        ids.emplace_back();
    ids.at(static_cast<std::size_t>(index)) = std::move(chestId);
    OnChanged.Raise();
}

} // namespace ChestQueue
