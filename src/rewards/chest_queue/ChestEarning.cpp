/*
 * Decides whether the counted matches are worth a chest and puts it into a free slot. The first
 * chest is tried before the queue and is guarded by a saved flag, so it is given once.
 */
#include "rewards/chest_queue/ChestEarning.h"

#include "app/configs/ChestQueueConfigs.h"

namespace ChestQueue {

ChestEarning::Earned ChestEarning::TryClaimChest() {
    const int matches = _save->GetChestRewardCounter();
    const auto isTutorialGiven = _savableDataFactory->Create(ChestQueueTutorialKey, false);
    if (matches >= 1 && !isTutorialGiven.Get()) {
        isTutorialGiven.Set(true);
        ClaimChest(_chestDatabase->GetChestData(_configs->GetSettings().firstChestId));
        return Earned::FirstChest;
    }
    // The space is checked before `ClaimChest`, because asking for the queue's next chest moves
    // the queue on even if the chest finds no slot.
    if (matches >= _database->MatchesPerChest && _utility->HasEmptySpace()) {
        ClaimChest(nullptr);
        return Earned::QueuedChest;
    }
    return Earned::Nothing;
}

bool ChestEarning::IsFirstChest(const Rewards::ChestData& chest) const {
    return chest.Id == _configs->GetSettings().firstChestId;
}

/// Null stands for the queue's next.
void ChestEarning::ClaimChest(const Rewards::ChestData* chest) {
    // The matches are spent only if the chest got a slot. The counter goes back to 0, so with 3
    // matches per chest a count of 5 leaves none over.
    if (_utility->TryAddUntimedChest(chest ? *chest : _utility->GetNextChestInQueue()))
        _save->ClearChestRewardCounter();
}

} // namespace ChestQueue
