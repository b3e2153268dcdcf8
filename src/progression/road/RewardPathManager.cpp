#include "progression/road/RewardPathManager.h"

namespace Progression {

const RewardPathData& RewardPathManager::GetCurrentPath() const {
    const std::string& id = _configs->GetData().rewardPathId;
    const RewardPathData* path = id.empty() ? _database->DefaultPath : _database->GetRewardPathById(id);
    if (!path)
        throw std::out_of_range{fmt::format("Reward Path with id {} could not be found", id)};
    return *path;
}

} // namespace Progression
