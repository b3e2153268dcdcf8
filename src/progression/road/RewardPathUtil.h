#pragma once

#include "progression/road/RewardPathManager.h"
#include "progression/road/RewardPathSave.h"

namespace Progression {

/// The current road as this player sees it.
class RewardPathUtil : public Object {
public:
    /// How many entries are shown beyond the last one reached, once the fixed ones are running out.
    static constexpr int MinimumUnclaimedRewardsOverflow = 10;

    /// -1 when none has been reached.
    int GetLastClaimedRewardIndex() const {
        return _manager->GetCurrentPath().GetLastIndexReached(_save->GetLastProcessedTrophies());
    }

    /// How many entries the road's screen shows.
    int GetTotalIndexes() const {
        const int fixed = static_cast<int>(_manager->GetCurrentPath().Rewards.size());
        const int reached = GetLastClaimedRewardIndex();
        if (reached + MinimumUnclaimedRewardsOverflow < fixed)
            return fixed;
        return std::max(fixed, reached) + MinimumUnclaimedRewardsOverflow;
    }

    RewardPathEntry GetRewardPathEntryAtIndex(int index) const { return _manager->GetCurrentPath().GetEntry(index); }

private:
    Inject<RewardPathManager> _manager{this};
    Inject<RewardPathSave> _save{this};
};

} // namespace Progression
