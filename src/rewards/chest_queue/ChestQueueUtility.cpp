/*
 * Holds the rules for a chest's way through the slots. `TryAddUntimedChest` puts it into a free
 * slot, `TryAddTimedChest` moves it to the timed list under the same slot number and sets its
 * timer, and `ClaimTimedChest` pays it out and frees the slot. All of this state lives in
 * `ChestQueueSave`; the class itself caches only which queue belongs to which tour. Whoever
 * changes a timer has to keep the notification in step, which `SetChestRemainingTime` and
 * `FreeTimedSlot` do.
 */
#include "rewards/chest_queue/ChestQueueUtility.h"

#include "app/configs/ChestQueueConfigs.h"
#include "app/features/IRoadUnlocks.h"
#include "app/feedback/ToastFeedback.h"
#include "app/meta/DateTimeExtensions.h"
#include "backend/library/session/Session.h"
#include "core/toolbox/collections/DictionaryExtensions.h"
#include "rewards/chest_queue/ChestQueueNotificationHandler.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/UnlockRewards.h"
#include "world/tours/TourData.h"

namespace ChestQueue {
namespace {

using Rewards::ChestData;
using Rewards::ChestRewardData;

/// Empty for a slot that holds nothing.
std::string GetIdAt(const SlotIds& ids, int slot) {
    // Covers negative slots and those past the end, so callers can ask for any slot without
    // checking the length of the list.
    return slot >= 0 && slot < std::ssize(ids) ? ids[static_cast<std::size_t>(slot)].value_or("") : "";
}

std::ptrdiff_t CountChests(const SlotIds& ids) {
    return std::ranges::count_if(ids, [](const auto& id) { return id && !id->empty(); });
}

} // namespace

std::vector<ChestRewardData> ChestQueueUtility::GetUntimedChests() const {
    const SlotIds& ids = _save->GetUntimedChestIds();
    std::vector<ChestRewardData> chests;
    // Empty slots are kept as rewards without chest data, so that a position in the result is also
    // the slot number.
    for (int slot = 0; slot < std::ssize(ids); ++slot)
        chests.emplace_back(FindChest(ids, slot));
    return chests;
}

std::vector<std::pair<ChestRewardData, UtcTime>> ChestQueueUtility::GetTimedChests() const {
    const SlotIds& ids = _save->GetTimedChestIds();
    std::vector<std::pair<ChestRewardData, UtcTime>> chests;
    // As with the untimed chests, the position is the slot. For an empty one the chest is null and
    // the time comes from a timer of 0.
    for (int slot = 0; slot < std::ssize(ids); ++slot)
        chests.emplace_back(ChestRewardData{FindChest(ids, slot)}, GetChestTimer(slot));
    return chests;
}

bool ChestQueueUtility::HasEmptySpace() const {
    // Both lists draw on the same slots: with 4 slots, 1 timed and 2 untimed chests leave room for
    // one more.
    return CountChests(_save->GetTimedChestIds()) + CountChests(_save->GetUntimedChestIds()) <
           _database->MaxTimedChests;
}

std::optional<int> ChestQueueUtility::TryGetEmptyChestIndex() const {
    for (int slot = 0; slot < _database->MaxTimedChests; ++slot) {
        // A slot has to be empty in both lists, because a chest keeps its number when it starts to
        // unlock and would otherwise land on one that is taken.
        if (GetIdAt(_save->GetTimedChestIds(), slot).empty() && GetIdAt(_save->GetUntimedChestIds(), slot).empty())
            return slot;
    }
    return std::nullopt;
}

bool ChestQueueUtility::TryAddUntimedChest(const ChestData& chest) {
    const std::optional<int> slot = TryGetEmptyChestIndex();
    if (slot)
        _save->SetUntimedChestAt(*slot, chest.Id);
    return slot.has_value();
}

// Each call moves the queue on by one, so call it only for a chest that is about to be given.
const ChestData& ChestQueueUtility::GetNextChestInQueue() {
    // Has to come first, as the lookup of the tour below reads the map that this fills.
    CheckAndCacheChestQueue();
    const std::string& tourName = _tourDatabase->At(_roadUnlocks->GetTourIndex())->GetAssetName();
    // Null if no queue lists the tour, which then uses the default one.
    const std::string* listedId = _tourAndChestQueue.Find(tourName);
    const ChestIds& queue = GetQueue(listedId);
    // Each tour on the default queue keeps a place of its own in it.
    const std::string queueId = listedId ? *listedId : tourName;

    const ChestData* chest = nullptr;
    if (queue.empty())
        Log::Error("The chest queue '{}' is empty", queueId);
    else
        chest = _chestDatabase->TryGetChestData(
            queue[static_cast<std::size_t>(_save->GetQueueIndex(queueId)) % queue.size()]);
    // Moves on even if the id was unknown, so that a bad entry costs one turn and does not block
    // the queue.
    _save->IncrementQueueIndex(queueId);
    // An empty queue or an unknown id falls back to a weighted random pick from the free chests.
    return chest ? *chest : *DictionaryExtensions::GetWeightedRandomKey(_database->freeChestWeights);
}

std::optional<std::string> ChestQueueUtility::GetUnlockRefusal(int slot, bool force) const {
    const std::int64_t now = Halyx::Session::GetTime();
    // A time of 0 stands for no connection. `force` lifts this one check, while the two below
    // still apply.
    if (now == 0 && !force)
        return "NO INTERNET CONNECTION!";
    for (int other = 0; other < MaxSlots; ++other) {
        // A timer that is not set is 0 and never blocks, nor does one that has run out, so a ready
        // chest does not keep the next from starting. The comparison is safe between the signed
        // time and the unsigned timer.
        if (std::cmp_less(now, _save->GetTimerUnixTime(GetTimerId(other))))
            return "ANOTHER CHEST IS UNLOCKING";
    }
    if (!FindChest(_save->GetUntimedChestIds(), slot))
        return "NO CHEST TO UNLOCK";
    return std::nullopt;
}

bool ChestQueueUtility::TryAddTimedChest(int slot, bool force) {
    if (const auto refusal = GetUnlockRefusal(slot, force)) {
        _toastFeedback->Show(*refusal);
        return false;
    }
    // Cannot be null here, since `GetUnlockRefusal` has just turned down a slot without a known
    // chest.
    const ChestData* chest = FindChest(_save->GetUntimedChestIds(), slot);
    _save->SetTimedChestAt(slot, chest->Id);
    _save->RemoveUntimedChestAt(slot);
    // In a forced start without a connection the time is 0, so a delay of 3,600 seconds ends at
    // 3,600 after the epoch. Such a chest is ready as soon as the real time is known.
    SetChestRemainingTime(slot, UtcTime{std::chrono::seconds{Halyx::Session::GetTime() + chest->OpenDelaySeconds}});
    return true;
}

UtcTime ChestQueueUtility::GetTimerEndDateTime(const std::string& timerId) const {
    return DateTimeExtensions::FromUnixTimestamp(static_cast<double>(_save->GetTimerUnixTime(timerId)));
}

bool ChestQueueUtility::IsTimerOver(const std::string& timerId) const {
    const std::int64_t now = Halyx::Session::GetTime();
    // Without a known time no timer is over. With one, a timer that is not set counts as over, and
    // so does one that ends at this very second.
    return now != 0 && std::cmp_greater_equal(now, _save->GetTimerUnixTime(timerId));
}

void ChestQueueUtility::SetChestRemainingTime(int slot, UtcTime readyTime) {
    // Times before the epoch are raised to it, because a negative value would turn into a huge one
    // in the unsigned timer.
    const std::int64_t end = DateTimeExtensions::ToUnixTimestamp(std::max(readyTime, UtcTime{}));
    _save->SetTimer(GetTimerId(slot), static_cast<std::uint64_t>(end));
    // Comes after `SetTimer`, as the handler reads the end of the timer back from the save.
    _notificationHandler->ScheduleNotification(slot);
}

const ChestData* ChestQueueUtility::FindChest(const SlotIds& ids, int slot) const {
    return _chestDatabase->TryGetChestData(GetIdAt(ids, slot));
}

bool ChestQueueUtility::ClaimTimedChest(int slot, RewardInfos& rewards, bool skipTimer) {
    // Cleared before the checks, so a refused claim does not leave the caller with the rewards of
    // an earlier one.
    rewards.clear();
    const ChestRewardData chest{FindChest(_save->GetTimedChestIds(), slot)};
    if (!chest.ChestData || (!skipTimer && !IsTimerOver(GetTimerId(slot))))
        return false;
    // `chest` is a local copy of the reward, so it does not depend on the slot that is freed next.
    _rewardProcessor->ProcessRewardData(&chest, rewards, "chest_queue_open");
    FreeTimedSlot(slot);
    return true;
}

// The chest, its timer and its notification go together. A timer left behind could make
// `GetUnlockRefusal` report an unlock in an empty slot.
void ChestQueueUtility::FreeTimedSlot(int slot) {
    _save->RemoveTimedChestAt(slot);
    _save->RemoveTimer(GetTimerId(slot));
    _notificationHandler->ClearNotification(slot);
}

/// The menu shows such a slot as free, so nobody could ever tap it to get rid of the chest.
void ChestQueueUtility::FreeSlotsOfUnknownChests() {
    const auto forEachUnknown = [this](const SlotIds& ids, auto free) {
        // Freeing a slot while the loop runs is fine, because the entry is blanked and not erased,
        // so no later slot moves up.
        for (int slot = 0; slot < std::ssize(ids); ++slot) {
            if (const std::string id = GetIdAt(ids, slot); !id.empty() && !FindChest(ids, slot)) {
                Log::Warning("Chest data with id({}) not found in database", id);
                free(slot);
            }
        }
    };
    forEachUnknown(_save->GetUntimedChestIds(), [this](int slot) { _save->RemoveUntimedChestAt(slot); });
    // Timed chests need the full release, as they have a timer and perhaps a notification besides
    // the id.
    forEachUnknown(_save->GetTimedChestIds(), [this](int slot) { FreeTimedSlot(slot); });
}

/// The backend's queues are taken once, so that they do not change under the player in the middle of a run.
void ChestQueueUtility::CheckAndCacheChestQueue() {
    if (_cachedChestQueue.empty()) {
        for (const ChestQueueData& queue : _database->ChestQueueData) {
            _cachedChestQueue.Set(queue.id, queue.ChestQueue);
            for (const Main::TourData* tour : queue.TourData)
                _tourAndChestQueue.Set(tour->GetAssetName(), queue.id);
        }
    }
    // Read after the database's queues, so that a tour listed in both ends up with the backend's
    // queue. While the backend's list is empty, it is looked at again on the next call.
    if (_remoteChestQueue.empty()) {
        for (const ChestQueueEntity& queue : _configs->GetData().tourChestQueueSettings.chestQueue) {
            _remoteChestQueue.Set(queue.queueId, queue.chestQueue);
            for (const std::string& tourName : queue.tourNames)
                _tourAndChestQueue.Set(tourName, queue.queueId);
        }
    }
}

const ChestQueueUtility::ChestIds& ChestQueueUtility::GetQueue(const std::string* queueId) const {
    if (!queueId)
        return _database->DefaultChestQueue.ChestQueue;
    const ChestIds* remote = _remoteChestQueue.Find(*queueId);
    // The backend's queue wins over one of the same id in the database. `At` finds its entry,
    // because an id reaches the tour map only together with a queue in one of the two caches.
    return remote ? *remote : _cachedChestQueue.At(*queueId);
}

} // namespace ChestQueue
