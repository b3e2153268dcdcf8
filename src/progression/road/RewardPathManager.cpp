#include "progression/road/RewardPathManager.h"

namespace Progression {

const RewardPathData& RewardPathManager::GetCurrentPath() const {
    const std::string& id = _configs->GetData().rewardPathId;
    if (id.empty())
        return *_database->DefaultPath;
    if (const RewardPathData* path = _database->GetRewardPathById(id))
        return *path;
    // A configuration from before the road was withdrawn can still be in force: the player must keep a road.
    if (_unknownPathId != id) {
        Log::Warning("Reward Path with id {} could not be found; the default road stays", id);
        _unknownPathId = id;
    }
    return *_database->DefaultPath;
}

} // namespace Progression
