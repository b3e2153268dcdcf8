/*
 * Turns a rise in the trophy balance into claims, one stop for each call of Advance. The next
 * entry is worked out from the saved counts and the balance, so moving the saved count is what
 * marks an entry as claimed. A currency waits in a single slot until the next Advance, a save or a
 * direct call pays it out; other rewards are granted at once.
 */
#include "progression/road/RewardPathClaims.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/saves/DifficultySave.h"
#include "core/currency/CurrencySave.h"
#include "core/save/SaveManager.h"
#include "progression/road/RewardPathManager.h"
#include "progression/road/RewardPathSave.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Progression {
namespace {

/// The reward that a reference or an asset stands for. The data assets outlive the road, so a referenced one is held
/// through the entry's own.
RewardDataPtr Unwrap(const RewardDataPtr& reward) {
    if (const auto* reference = dynamic_cast<const RewardDataReference*>(reward.get()))
        return reference->DataAsset ? Unwrap(RewardDataPtr{reward, reference->DataAsset}) : nullptr;
    if (const auto* asset = dynamic_cast<const RewardDataAsset*>(reward.get()))
        return Unwrap(asset->RewardData);
    return reward;
}

} // namespace

bool RewardPathClaims::HasProgressToShow() const {
    return GetBalance() != _save->GetLastProcessedTrophies();
}

int RewardPathClaims::GetNextStop() const {
    const auto index = FindClaimableIndex();
    return index ? _manager->GetCurrentPath().GetEntry(*index).TrophyThreshold : GetBalance();
}

std::optional<RoadClaim> RewardPathClaims::Advance() {
    // Comes first because the slot holds one currency, and the claim below may overwrite it.
    GrantPendingCurrency();
    // Found before the count moves: afterwards the same search would already be looking for the
    // entry behind this one.
    const auto index = FindClaimableIndex();
    _save->UpdateLastProcessedTrophies(GetNextStop());
    if (!index)
        return std::nullopt;

    RoadClaim claim{.index = *index, .entry = _manager->GetCurrentPath().GetEntry(*index)};
    claim.reward = GetRewardToGrant(claim.entry);
    if (dynamic_cast<const CurrencyRewardData*>(claim.reward.get()))
        _pendingCurrency = claim.reward;
    else
        claim.granted = _rewardProcessor->ProcessRewardData(claim.reward.get(), Placement);

    const auto* tour = dynamic_cast<const Rewards::TourRewardData*>(claim.reward.get());
    if (tour && tour->Tour->ResetToLowestSkillLevel)
        _difficultySave->SetSkillRangeCap(tour->Tour, 0);
    return claim;
}

void RewardPathClaims::GrantPendingCurrency() {
    // The slot is emptied before the grant runs, so a save written during the grant finds nothing
    // to pay out a second time.
    if (_pendingCurrency)
        _rewardProcessor->ProcessRewardData(std::exchange(_pendingCurrency, nullptr), Placement);
}

RewardDataPtr RewardPathClaims::GetRewardToGrant(const RewardPathEntry& entry) const {
    RewardDataPtr reward = Unwrap(entry.Reward);
    return _fallbackRewards ? _fallbackRewards->GetReward(std::move(reward)) : reward;
}

void RewardPathClaims::OnReady() {
    _saveManager->OnBeforeWrite.Subscribe(this, &RewardPathClaims::GrantPendingCurrency);
}

int RewardPathClaims::GetBalance() const {
    return static_cast<int>(_currencySave->GetValue(_currencyDatabase->Trophy()->Uid));
}

std::optional<int> RewardPathClaims::FindClaimableIndex() const {
    const RewardPathData& road = _manager->GetCurrentPath();
    // Entries at 0, 10 and 30, with 10 reached and a balance of 30, give next = 2, which can be
    // claimed. After a fall from 30 to 5 and a climb back to 30, next is 3 and nothing can.
    const int next = road.GetLastIndexReached(_save->GetLastReachedTrophies()) + 1;
    return next <= road.GetLastIndexReached(GetBalance()) ? std::optional{next} : std::nullopt;
}

} // namespace Progression
