#include "rewards/reveal/RewardAnnouncerService.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/features/IChallengePrize.h"
#include "app/shell/state/GameInfo.h"
#include "core/rewards/RewardData.h"

namespace Rewards {

RewardDataPtr RewardAnnouncerService::GetRewardForGameMode() const {
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Campaign)
        return GetTrophiesAtStake();
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Challenges)
        if (_challengePrize)
            return _challengePrize->GetRewardForCurrentChallenge();
    return nullptr;
}

RewardDataPtr RewardAnnouncerService::GetTrophiesAtStake() const {
    // The trophies that a win of this match pays, as its tour has them; a match that pays none has nothing at stake.
    const std::vector<CurrencyRewardData>& rewards = _gameInfo->WinRewards;
    const auto trophies = std::ranges::find(rewards, _currencyDatabase->Trophy(), &CurrencyRewardData::Currency);
    return trophies == rewards.end() ? nullptr : std::make_shared<CurrencyRewardData>(*trophies);
}

} // namespace Rewards
