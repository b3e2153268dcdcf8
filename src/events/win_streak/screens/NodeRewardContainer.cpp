/*
 * Turns a node's raw rewards into cards in two steps. Initialize combines the rewards and clears
 * the old cards at once; a routine then makes the new ones when the reward utility is injected.
 * _entries carries the combined list from one step to the other.
 */
#include "events/win_streak/screens/NodeRewardContainer.h"

#include "events/win_streak/WinStreakPathRules.h"
#include "rewards/granting/RewardUtility.h"

namespace Events::WinStreakPath::UI {

void NodeRewardContainer::Initialize(const std::vector<Rewards::RawRewardData>& rawRewards) {
    _entries = CombineNodeRewards(rawRewards);
    // Only children that are reward cards are removed; whatever else stands under the parent
    // stays.
    for (const Ref<Node>& child : cardParent->ListChildren())
        if (child->GetComponent<Rewards::RewardViewController>())
            child->DestroyNow();
    StartRoutine(CreateCardsWhenReady());
}

// The container is injected with the screen, after it was made.
Routine NodeRewardContainer::CreateCardsWhenReady() {
    co_await Wait::Until([this] { return static_cast<bool>(_rewardUtility); });
    for (const Rewards::RawRewardData& entry : _entries) {
        const Prefab<Rewards::RewardViewController>* source = ChooseTemplate(entry.type);
        // Skips both a kind without a card and a card whose prefab is not set.
        if (!source || !*source)
            continue;
        const Ref<Rewards::RewardViewController> card = source->Instantiate(cardParent);
        card->SetupReward(_rewardUtility->GetRewardFromRaw(entry));
    }
}

// Points at this component's own prefab field, so the result is good only as long as the component
// is.
const Prefab<Rewards::RewardViewController>* NodeRewardContainer::ChooseTemplate(const std::string& type) const {
    if (type == "currency")
        return &currencyCard;
    if (type == "gear")
        return &gearCard;
    if (type == App::RewardNode::ChestRewardType)
        return &chestCard;
    return nullptr;
}

} // namespace Events::WinStreakPath::UI
