/*
 * Merges rewards named by strings into entries and gives each entry a card, kept in step by dirty
 * flags. Adding rewards only edits and marks the entries; the cards are made or updated in a later
 * pass, once the injected utility that resolves raw rewards is there. Cards are looked up by the
 * address of their entry's raw reward, so the entries and the lookup have to be cleared together.
 */
#include "rewards/reveal/screens/RewardContainer.h"

#include "rewards/granting/RewardUtility.h"

namespace Rewards {

void RewardContainer::Initialize(const std::vector<std::shared_ptr<RawRewardData>>& rawRewards, bool enableBackground) {
    _combinedRewards.clear();
    _rewardViews.clear();
    // Only children that carry a reward card go; whatever else sits in the container stays.
    for (const Ref<Node>& child : container->ListChildren()) {
        if (child->GetComponent<RewardViewController>())
            child->DestroyNow();
    }
    AddRewards(rawRewards, false, enableBackground);
}

void RewardContainer::AddRewards(const std::vector<std::shared_ptr<RawRewardData>>& rawRewards, bool animateEnabled,
                                 bool enableBackground) {
    for (const std::shared_ptr<RawRewardData>& raw : rawRewards) {
        if (raw->type == RewardNode::ChestRewardType) {
            // The caller's own object goes in: chests never reach the search below, so nothing is
            // ever added to its amount.
            _combinedRewards.push_back({raw, true, animateEnabled, enableBackground});
            continue;
        }
        auto entry = std::ranges::find_if(_combinedRewards, [&raw](const CombineReward& combined) {
            return combined.RawReward->type == raw->type && combined.RawReward->id == raw->id;
        });
        if (entry == _combinedRewards.end()) {
            // The sum starts at 0 in an object of its own, so adding up leaves the caller's
            // rewards alone: 5 and then 3 of one currency give a single entry of 8.
            auto sum = std::make_shared<RawRewardData>(RewardNode{.type = raw->type, .id = raw->id, .amount = 0});
            entry = _combinedRewards.insert(_combinedRewards.end(),
                                            {std::move(sum), true, animateEnabled, enableBackground});
        }
        entry->Dirty = true;
        entry->Animate = animateEnabled;
        entry->RawReward->amount += raw->amount;
        if (animateEnabled && rewardGetAudio)
            rewardGetAudio->Play();
    }
    StartRoutine(RefreshWhenReady());
}

Routine RewardContainer::RefreshWhenReady() {
    co_await Wait::Until([this] { return static_cast<bool>(_rewardUtility); });
    Refresh();
}

void RewardContainer::Refresh() {
    for (CombineReward& entry : _combinedRewards) {
        // Several additions may each start a waiting routine; the first to run clears the flags,
        // and the rest find nothing to do.
        if (!std::exchange(entry.Dirty, false))
            continue;
        auto found = _rewardViews.find(entry.RawReward.get());
        const bool existed = found != _rewardViews.end();
        if (!existed) {
            const Prefab<RewardViewController>* source = ChooseTemplate(entry.RawReward->type);
            found =
                _rewardViews.emplace(entry.RawReward.get(), source ? source->Instantiate(container) : nullptr).first;
        }
        // A type without a template keeps its null card in the map, so it is warned about again
        // each time its entry changes.
        const Ref<RewardViewController> card = found->second;
        if (!card) {
            Log::Warning("Reward view not support for type {}. Skipping...", entry.RawReward->type);
            continue;
        }
        card->SetupReward(_rewardUtility->GetRewardFromRaw(*entry.RawReward), nullptr, entry.Background);
        if (std::exchange(entry.Animate, false)) {
            if (existed)
                card->PlayRefreshAnimation();
            else
                card->PlayInAnimation();
        }
    }
}

const Prefab<RewardViewController>* RewardContainer::ChooseTemplate(const std::string& type) const {
    if (type == RewardNode::CurrencyRewardType)
        return &currencyReward;
    if (type == RewardNode::GearRewardType)
        return &gearReward;
    if (type == RewardNode::ChestRewardType)
        return &chestReward;
    if (type == RewardNode::CostumeRewardType)
        return &costumeReward;
    if (type == RewardNode::CostumeFragRewardType)
        return &costumeFragmentReward;
    if (type == RewardNode::TrailRewardType || type == RewardNode::SmashFxRewardType)
        return &trailAndSmashReward;
    return nullptr;
}

} // namespace Rewards
