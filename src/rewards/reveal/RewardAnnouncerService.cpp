#include "rewards/reveal/RewardAnnouncerService.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/features/IChallengePrize.h"
#include "app/shell/state/GameInfo.h"
#include "core/rewards/RewardData.h"

namespace Rewards {

RewardDataPtr RewardAnnouncerService::GetRewardForGameMode() const {
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Campaign)
        return CurrencyRewardData::Dynamic(_currencyDatabase->Trophy(), 1);
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Challenges)
        if (const Ref<App::IChallengePrize> prize = InjectionContainer::GetInjector().Get<App::IChallengePrize>())
            return prize->GetRewardForCurrentChallenge();
    return nullptr;
}

} // namespace Rewards
