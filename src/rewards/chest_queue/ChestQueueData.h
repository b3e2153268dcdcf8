#pragma once

#include "rewards/chests/ChestData.h"
#include "world/tours/TourData.h"

namespace ChestQueue {

/// The chests that matches earn in some tours. After the last it begins again.
struct ChestQueueData {
    /// The player's place in it is saved under this.
    std::string id;
    std::vector<const Main::TourData*> TourData;
    /// Chest ids.
    std::vector<std::string> ChestQueue;

    DESCRIBE(ChestQueueData, (), id, TourData, ChestQueue)
};

struct ChestQueueDatabase : Asset {
    int MatchesPerChest = 1;
    /// For the free chest, and for a queue that names a chest which does not exist.
    OrderedMap<const Rewards::ChestData*, float> freeChestWeights;
    /// The number of slots.
    int MaxTimedChests = 0;
    /// For the tours that no other queue lists.
    ChestQueue::ChestQueueData DefaultChestQueue;
    std::vector<ChestQueue::ChestQueueData> ChestQueueData;

    DESCRIBE(ChestQueueDatabase, (Asset), MatchesPerChest, freeChestWeights, MaxTimedChests, DefaultChestQueue,
             ChestQueueData)
};

} // namespace ChestQueue
