#pragma once

#include "app/configs/RewardNode.h"
#include "core/rewards/IRewardData.h"

namespace Rewards {

/// A reward named by strings. The processor grants currencies, gear and chests as they stand; a cosmetic has to go
/// through `RewardUtility::GetRewardFromRaw` first.
struct RawRewardData : IMultiRewardData, App::RewardNode {
    RawRewardData() = default;
    explicit RawRewardData(RewardNode node) : RewardNode(std::move(node)) {}

    DESCRIBE(RawRewardData, (App::RewardNode))
};

/// A recipe for a reward that grows with the player: as much as a chest would hold of a currency, or one of its pulls.
/// It is no reward until `RewardUtility::GetRawFromDynamic` has resolved it.
struct DynamicRawRewardData {
    std::string chestId;
    /// "currency" or "gear".
    std::string type;
    /// The currency, or the gear's slot in any letter case.
    std::string id;
    float multiplier = 1;

    DESCRIBE(DynamicRawRewardData, (), chestId, type, id, multiplier)
};

} // namespace Rewards
