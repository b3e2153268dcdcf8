#include "progression/road/RewardPathClaims.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/saves/DifficultySave.h"
#include "core/currency/CurrencySave.h"
#include "core/save/SaveManager.h"
#include "progression/road/RewardPathManager.h"
#include "progression/road/RewardPathSave.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Progression {
namespace {

const IRewardData* Unwrap(const IRewardData* reward) {
    if (const auto* reference = dynamic_cast<const RewardDataReference*>(reward))
        return Unwrap(reference->DataAsset);
    if (const auto* asset = dynamic_cast<const RewardDataAsset*>(reward))
        return Unwrap(asset->RewardData.get());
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
    GrantPendingCurrency();
    const auto index = FindClaimableIndex();
    _save->UpdateLastProcessedTrophies(GetNextStop());
    if (!index)
        return std::nullopt;

    RoadClaim claim{.index = *index, .entry = _manager->GetCurrentPath().GetEntry(*index)};
    claim.reward = Unwrap(claim.entry.Reward.get());
    if (dynamic_cast<const CurrencyRewardData*>(claim.reward))
        _pendingCurrency = claim.entry.Reward;
    else
        claim.granted = _rewardProcessor->ProcessRewardData(claim.reward, Placement);

    const auto* tour = dynamic_cast<const Rewards::TourRewardData*>(claim.reward);
    if (tour && tour->Tour->ResetToLowestSkillLevel)
        _difficultySave->SetSkillRangeCap(tour->Tour, 0);
    return claim;
}

void RewardPathClaims::GrantPendingCurrency() {
    if (_pendingCurrency)
        _rewardProcessor->ProcessRewardData(std::exchange(_pendingCurrency, nullptr), Placement);
}

void RewardPathClaims::OnReady() {
    _saveManager->OnBeforeWrite.Subscribe(this, &RewardPathClaims::GrantPendingCurrency);
}

int RewardPathClaims::GetBalance() const {
    return static_cast<int>(_currencySave->GetValue(_currencyDatabase->Trophy()->Uid));
}

std::optional<int> RewardPathClaims::FindClaimableIndex() const {
    const RewardPathData& road = _manager->GetCurrentPath();
    const int next = road.GetLastIndexReached(_save->GetLastReachedTrophies()) + 1;
    return next <= road.GetLastIndexReached(GetBalance()) ? std::optional{next} : std::nullopt;
}

} // namespace Progression
