/*
 * Shows one numbered reward, reusing its card where the kind allows it, and toggles the check mark
 * and effect.
 */
#include "challenges/screens/widgets/ChallengeRewardEntryController.h"

#include "challenges/ChallengeData.h"

namespace Challenges::UI {

// Nothing shown yet counts as a different kind.
bool IsSameRewardKind(const IRewardData* shown, const IRewardData& next) {
    return shown && typeid(*shown) == typeid(next);
}

void ChallengeRewardEntryController::Setup(RewardDataPtr reward, const ChallengeVisualData& visualData,
                                           const Prefab<Rewards::RewardViewController>& rewardViewTemplate,
                                           int rewardIndex) {
    RewardNumber = rewardIndex;
    // The index counts from 0, so index 0 is labelled "1".
    rewardNumber->SetText(std::to_string(rewardIndex + 1));
    rewardNumber->color = visualData.Color2;
    // A reused node may still carry the mark of its previous reward.
    SetRewardCollected(false, false);
    // The comparison has to come before the reward is moved into the view below, which leaves the
    // pointer empty.
    if (_rewardView && !IsSameRewardKind(_rewardView->GetRewardData(), *reward)) {
        _rewardView->GetNode().Destroy();
        _rewardView = nullptr;
    }
    if (!_rewardView) {
        _rewardView = rewardViewTemplate.Instantiate(rewardViewContainer);
        _rewardView->GetNode().SetLocalScale(Vec3{1});
    }
    _rewardView->SetupReward(std::move(reward), nullptr, false);
}

void ChallengeRewardEntryController::SetRewardCollected(bool collected, bool spawnFx) {
    checkMark->SetActive(collected);
    rewardFx->SetActive(spawnFx);
}

} // namespace Challenges::UI
