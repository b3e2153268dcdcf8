#pragma once

#include "core/rewards/IRewardData.h"
#include "core/toolbox/values/UniqueDataAsset.h"

namespace Progression {

/// The kind of cell that shows an entry.
enum class RewardPathTemplate {
    Currency,
    Ability,
    Tour,
    Feature,
    Chest,
    Gear,
    Mode,
    CostumeFragment,
    Costume,
    Challenge,
    Trail,
    SmashFX,
};
DESCRIBE_ENUM(RewardPathTemplate, Currency, Ability, Tour, Feature, Chest, Gear, Mode, CostumeFragment, Costume,
              Challenge, Trail, SmashFX)

struct LoopedRewardPathEntry {
    Progression::RewardPathTemplate RewardPathTemplate = Progression::RewardPathTemplate::Currency;
    RewardDataPtr Reward;

    DESCRIBE(LoopedRewardPathEntry, (), RewardPathTemplate, Reward)
};

struct RewardPathEntry : LoopedRewardPathEntry {
    int TrophyThreshold = 0;

    DESCRIBE(RewardPathEntry, (LoopedRewardPathEntry), TrophyThreshold)
};

/// A trophy road: a fixed list of rewards, and after it a few more that repeat for ever at a steady step. Together they
/// make one endless sequence, counted from 0.
struct RewardPathData : UniqueDataAsset {
    /// What the remote setting selects it by.
    std::string RewardPathId;
    /// Sorted by threshold when read.
    std::vector<RewardPathEntry> Rewards;
    int InfiniteTrophyIncrement = 0;
    std::vector<LoopedRewardPathEntry> InfiniteRewards;

    RewardPathEntry GetEntry(int index) const;
    /// -1 below the first threshold.
    int GetLastIndexReached(int trophies) const;

    void OnRead(const Reader& reader);

    DESCRIBE(RewardPathData, (UniqueDataAsset), RewardPathId, Rewards, InfiniteTrophyIncrement, InfiniteRewards)
};

struct RewardPathDatabase : Asset {
    const RewardPathData* DefaultPath = nullptr;
    std::vector<const RewardPathData*> rewardPaths;

    const RewardPathData* GetRewardPathById(std::string_view id) const {
        return FindAsset(rewardPaths, &RewardPathData::RewardPathId, id);
    }

    DESCRIBE(RewardPathDatabase, (Asset), DefaultPath, rewardPaths)
};

} // namespace Progression
