#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "rewards/chest_queue/ChestQueueUtility.h"

namespace ChestQueue {

/// Turns the matches that have been counted into chests. The menu asks it whenever it refreshes its slots.
class ChestEarning : public Object {
public:
    /// Set once the first chest has been given, which is when its tutorial starts.
    static constexpr const char* ChestQueueTutorialKey = "chest_queue_tutorial";

    enum class Earned { Nothing, FirstChest, QueuedChest };

    /// The first chest comes after one match, whatever the others take.
    Earned TryClaimChest();

    /// That chest is started and claimed by force, so that a new player without a connection still gets it.
    bool IsFirstChest(const Rewards::ChestData& chest) const;

private:
    void ClaimChest(const Rewards::ChestData* chest);

    Inject<ChestQueueSave> _save{this};
    Inject<const ChestQueueDatabase> _database{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<ChestQueueUtility> _utility{this};
    Inject<ChestQueueConfigs> _configs{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
};

} // namespace ChestQueue
