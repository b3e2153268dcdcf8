#pragma once

#include "rewards/kinds/RawRewards.h"

namespace Events::WinStreakPath::UI {

/// The reward lists of the screens hold their rewards shared.
inline std::vector<std::shared_ptr<Rewards::RawRewardData>>
ShareRewards(const std::vector<Rewards::RawRewardData>& rewards) {
    std::vector<std::shared_ptr<Rewards::RawRewardData>> shared;
    shared.reserve(rewards.size());
    for (const Rewards::RawRewardData& reward : rewards)
        shared.push_back(std::make_shared<Rewards::RawRewardData>(reward));
    return shared;
}

} // namespace Events::WinStreakPath::UI
