/*
 * Turns a tree of reward definitions into a flat list. The recursive walk appends to one shared
 * list: it follows assets and references, rolls random entries and hands the rest to virtual
 * methods that a subclass fills in. Once the whole tree is walked, the list gets a single
 * finishing pass: the subclass's hook, then the filter, then the sort.
 */
#include "core/rewards/RewardProcessor.h"

#include "core/toolbox/collections/ListExtensions.h"

namespace Kto::Rewards {

RewardInfos RewardProcessor::ProcessRewardData(const IRewardData* rewardData, const std::string& placement,
                                               bool mockProcess) {
    RewardInfos rewards;
    ProcessRewardData(rewardData, rewards, placement, mockProcess);
    return rewards;
}

void RewardProcessor::ProcessRewardData(const IRewardData* rewardData, RewardInfos& rewards,
                                        const std::string& placement, bool mockProcess) {
    rewards.clear();
    ProcessRewardDataRecursive(rewardData, rewards, mockProcess, placement);
    PostProcessRewardInfos(rewards);
    // Runs after the hook, so an entry that the hook brings to 0 is dropped too. Entries are
    // dereferenced here and in the sort, so the hook must leave no null behind.
    std::erase_if(rewards, [](const RewardInfoPtr& reward) { return reward->GetAmount() == 0; });
    Sort(rewards);
}

RewardInfoPtr RewardProcessor::ProcessReward(const IRewardData& data, bool, const std::string&) {
    Log::Error("[Reward] Reward type '{}' is not implemented in RewardController implementor '{}'",
               FullTypeName(typeid(data)), ShortTypeName(typeid(*this)));
    return nullptr;
}

void RewardProcessor::ProcessRewardDataRecursive(const IRewardData* data, RewardInfos& rewards, bool mockProcess,
                                                 const std::string& placement) {
    // A reference without an asset, an asset without a reward and a null entry of a list all end
    // here and add nothing.
    if (!data)
        return;
    if (const auto* asset = dynamic_cast<const RewardDataAsset*>(data)) {
        ProcessRewardDataRecursive(asset->RewardData.get(), rewards, mockProcess, placement);
    } else if (const auto* reference = dynamic_cast<const RewardDataReference*>(data)) {
        ProcessRewardDataRecursive(reference->DataAsset, rewards, mockProcess, placement);
    } else if (const auto* multi = dynamic_cast<const MultiRewardData*>(data)) {
        for (const RewardDataPtr& each : multi->Rewards)
            ProcessRewardDataRecursive(each.get(), rewards, mockProcess, placement);
    } else if (const auto* random = dynamic_cast<const RandomRewardData*>(data)) {
        Pull(*random, rewards, mockProcess, placement);
    } else if (const auto* several = dynamic_cast<const IMultiRewardData*>(data)) {
        ProcessMultiReward(*several, rewards, mockProcess, placement);
    } else {
        ListExtensions::AddIfNotNull(rewards, ProcessReward(*data, mockProcess, placement));
    }
}

void RewardProcessor::Pull(const RandomRewardData& data, RewardInfos& rewards, bool mockProcess,
                           const std::string& placement) {
    constexpr auto Weight = &RandomRewardData::WeightedReward::Weight;
    auto candidates = ListPool::Get(data.PossibleRewards);
    // Unique pulls shrink the candidates, so 5 pulls from 3 entries stop after 3. A pulled entry
    // without a reward still uses up its pull.
    for (int pullsLeft = data.PullCount.GetValue(); pullsLeft > 0 && !candidates.empty(); --pullsLeft) {
        const auto pulled = data.UniquePulls ? ListExtensions::PopWeightedRandomElement(candidates, Weight)
                                             : ListExtensions::GetWeightedRandomElement(candidates, Weight);
        ProcessRewardDataRecursive(pulled.RewardData.get(), rewards, mockProcess, placement);
    }
}

void RewardProcessor::Sort(RewardInfos& rewards) const {
    // The exact class is looked up, so one derived from a listed class counts as unlisted. With
    // priorities {A, B}, A against B gives 0 - 1 = -1, which puts A first.
    const auto getPriority = [priorities = GetRewardTypePriorities()](const IRewardInfo& reward) {
        return ListExtensions::IndexOf(priorities, std::type_index{typeid(reward)});
    };
    std::ranges::stable_sort(rewards, [&](const RewardInfoPtr& left, const RewardInfoPtr& right) {
        const int difference = getPriority(*left) - getPriority(*right);
        return (difference != 0 ? difference : RewardInfoSort(*left, *right)) < 0;
    });
}

} // namespace Kto::Rewards
