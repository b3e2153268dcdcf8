/*
 * Fills in and resets the data that menu and match share.
 */
#include "app/shell/state/GameInfo.h"

namespace App {

void GameInfo::SetRewards(std::vector<CurrencyRewardData> winRewards, std::vector<CurrencyRewardData> loseRewards) {
    WinRewards = std::move(winRewards);
    LoseRewards = std::move(loseRewards);
}

void GameInfo::SetOpponentStats(const OrderedMap<const Combat::StatData*, float>& stats) {
    // Merges by stat: with A at 1 and B at 2, passing B at 5 leaves A at 1.
    for (const auto& [stat, value] : stats)
        OpponentStats.Set(stat, value);
}

// Drops the outcome along with the set-up, so the result has to be read before this.
void GameInfo::Clear() {
    OpponentStats.clear();
    Outcome.reset();
    WinRewards.clear();
    LoseRewards.clear();
    GameModeTrigger.reset();
    SpecialBallChance = 0;
    IsTraining = false;
    LogoIcon = nullptr;
    RespawnWithAd = false;
    SetUpFailed = false;
}

} // namespace App
