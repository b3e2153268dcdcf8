/*
 * Puts up one card for the reward that the announcer names, and switches scene objects by game
 * mode. Both happen once the injected services are ready. The card's prefab follows from the
 * reward's runtime type, so a further kind of reward at stake needs a branch in the chooser too.
 */
#include "rewards/reveal/screens/RewardDisplayFrame.h"

#include "app/shell/state/GameInfo.h"
#include "core/rewards/RewardData.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/reveal/RewardAnnouncerService.h"

namespace Rewards {

void RewardDisplayFrame::OnReady() {
    const RewardDataPtr reward = _rewardAnnouncer->GetRewardForGameMode();
    // Nothing at stake is no fault: the frame simply stays empty.
    if (!reward)
        return;
    const Prefab<RewardViewController>* source = ChooseTemplate(*reward);
    // Unlike an empty stake, a reward of a kind that has no card is an error and throws.
    if (!source)
        throw std::out_of_range{"rewardData"};
    const Ref<RewardViewController> card = source->Instantiate(rewardViewHolder);
    card->GetNode().SetLocalScale(Vec3{1});
    card->SetupReward(reward);
}

const Prefab<RewardViewController>* RewardDisplayFrame::ChooseTemplate(const IRewardData& reward) const {
    if (dynamic_cast<const CurrencyRewardData*>(&reward))
        return &currencyRewardView;
    if (dynamic_cast<const ChestRewardData*>(&reward))
        return &chestRewardView;
    if (dynamic_cast<const CostumeFragmentRewardData*>(&reward))
        return &costumeFragRewardView;
    if (dynamic_cast<const CostumeRewardData*>(&reward))
        return &costumeRewardView;
    if (dynamic_cast<const GearRewardData*>(&reward))
        return &gearRewardView;
    if (dynamic_cast<const SmashFXRewardData*>(&reward) || dynamic_cast<const TrailRewardData*>(&reward))
        return &trailAndSmashRewardView;
    return nullptr;
}

void RewardArea::OnReady() {
    // The test is campaign or not, so a mode that is neither campaign nor challenge also shows the
    // challenge objects, while the frame above stays empty for it.
    const bool isCampaign = _gameInfo->GameModeTrigger == GameModeTrigger::Campaign;
    for (const Ref<Node>& node : campaignVisibleObjects)
        node->SetActive(isCampaign);
    for (const Ref<Node>& node : challengesVisibleObjects)
        node->SetActive(!isCampaign);
}

} // namespace Rewards
