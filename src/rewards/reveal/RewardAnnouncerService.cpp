#include "rewards/reveal/RewardAnnouncerService.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/state/GameInfo.h"
#include "core/rewards/RewardData.h"

namespace Rewards {

RewardDataPtr RewardAnnouncerService::GetRewardForGameMode() const {
    // A challenge's prize comes with the challenges, which this game does not have yet.
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Campaign)
        return CurrencyRewardData::Dynamic(_currencyDatabase->Trophy(), 1);
    return nullptr;
}

} // namespace Rewards
