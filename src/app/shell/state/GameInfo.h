#pragma once

#include "app/shell/state/GameResult.h"
#include "app/shell/state/MatchOutcome.h"
#include "core/rewards/RewardData.h"

namespace Combat {
struct StatData;
}

namespace App {

/// The next or current match. The menu fills it in, the match reads it and adds the result, and the menu reads that.
/// It is never saved.
class GameInfo : public Object {
public:
    /// The names under which analytics is told `PlayCount` and `CurrentMatch`.
    static constexpr const char* PlayCountKey = "attempt";
    static constexpr const char* CurrentMatchKey = "current_match";

    /// All that the match's end settled, its result among it; empty until a match has ended.
    std::optional<MatchOutcome> Outcome;
    std::vector<CurrencyRewardData> WinRewards;
    std::vector<CurrencyRewardData> LoseRewards;
    std::optional<App::GameModeTrigger> GameModeTrigger;
    OrderedMap<const Combat::StatData*, float> OpponentStats;
    /// 0 to 1.
    float SpecialBallChance = 0;
    bool IsTraining = false;
    /// Null leaves the screens their own.
    const Sprite* LogoIcon = nullptr;
    /// The player may watch an ad to respawn.
    bool RespawnWithAd = false;
    /// The match could not be set up and never began: the menu gives back what starting it cost.
    bool SetUpFailed = false;

    // `Clear` leaves the rest as they are.

    float AiSkillLevel = 0;
    /// The shots that each wall of a daily challenge takes; empty for the mode's own.
    std::vector<int> WallShotCounts;
    /// Which attempt at the challenge this is, and which of its matches.
    int PlayCount = 0;
    int CurrentMatch = 0;
    /// For analytics: the challenge's id, the parameter that holds it, and the name of its start and end events.
    std::string Id;
    std::string IdKey;
    std::string StartEventKey;

    void SetRewards(std::vector<CurrencyRewardData> winRewards, std::vector<CurrencyRewardData> loseRewards);
    /// Keeps the stats that are not among these.
    void SetOpponentStats(const OrderedMap<const Combat::StatData*, float>& stats);
    void Clear();
};

} // namespace App
