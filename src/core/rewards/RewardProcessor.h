#pragma once

#include "core/rewards/RewardData.h"
#include "core/rewards/RewardInfo.h"

namespace Kto::Rewards {

/// Expands a tree of definitions into a flat list of rewards. It rolls the dice and sorts the result; a subclass grants
/// the leaves. `mockProcess` asks for a preview, which grants nothing, and `placement` tells analytics the source.
class RewardProcessor : public Object {
public:
    /// Rewards of amount 0 are left out.
    RewardInfos ProcessRewardData(const IRewardData* rewardData, const std::string& placement,
                                  bool mockProcess = false);
    RewardInfos ProcessRewardData(const RewardDataPtr& rewardData, const std::string& placement,
                                  bool mockProcess = false) {
        return ProcessRewardData(rewardData.get(), placement, mockProcess);
    }
    /// The same into a list that the caller keeps, which is emptied first.
    void ProcessRewardData(const IRewardData* rewardData, RewardInfos& rewards, const std::string& placement,
                           bool mockProcess = false);

protected:
    /// The classes of reward in the order they are shown. Those that are not listed come first.
    virtual std::span<const std::type_index> GetRewardTypePriorities() const { return {}; }
    /// May change the finished list, before it is filtered and sorted.
    virtual void PostProcessRewardInfos(RewardInfos& /*rewards*/) {}
    virtual void ProcessMultiReward(const IMultiRewardData& /*data*/, RewardInfos& /*rewards*/, bool /*mockProcess*/,
                                    const std::string& /*placement*/) {}
    /// Grants one leaf. Null if that gave nothing.
    virtual RewardInfoPtr ProcessReward(const IRewardData& data, bool mockProcess, const std::string& placement);
    /// Orders two rewards of the same priority: below 0 puts `left` first.
    virtual int RewardInfoSort(const IRewardInfo& /*left*/, const IRewardInfo& /*right*/) const { return 0; }

    /// Appends what a definition gives.
    void ProcessRewardDataRecursive(const IRewardData* data, RewardInfos& rewards, bool mockProcess,
                                    const std::string& placement);

private:
    void Pull(const RandomRewardData& data, RewardInfos& rewards, bool mockProcess, const std::string& placement);
    void Sort(RewardInfos& rewards) const;
};

} // namespace Kto::Rewards
