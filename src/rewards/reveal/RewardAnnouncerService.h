#pragma once

#include "app/Prelude.h"
#include "core/rewards/IRewardData.h"

// clang-format off
namespace App { struct CurrencyDatabase; class GameInfo; class IChallengePrize; }
// clang-format on

namespace Rewards {

/// Which reward the current match is played for: a campaign match's trophies, a challenge's prize.
class RewardAnnouncerService : public Object {
public:
    /// Null when nothing is at stake.
    RewardDataPtr GetRewardForGameMode() const;

private:
    RewardDataPtr GetTrophiesAtStake() const;

    Inject<GameInfo> _gameInfo{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<App::IChallengePrize> _challengePrize{this, WhileBound};
};

} // namespace Rewards
