#pragma once

#include "app/Prelude.h"
#include "combat/gear/GearData.h"

#include <set>

// clang-format off
namespace App { class GameInfo; }
namespace ChestQueue { class ChestEarning; class ChestQueueUtility; }
namespace Combat { class GearSave; class GearUtility; }
namespace Core { class CurrencySave; }
namespace Main { class Campaign; class LeagueSave; }
namespace Progression { class RewardPathClaims; class RewardPathUnlockInfo; }
namespace Rewards { class RewardProcessor; }
// clang-format on

namespace Balance {

/// What one match brought.
struct MatchReport {
    std::string tour;
    int trophies = 0;
    int gold = 0;
    int gems = 0;
    int hp = 0;
    int attack = 0;
    /// The opponent's stats over the player's.
    float hpRatio = 0;
    float attackRatio = 0;
    int upgrades = 0;
    /// Each slot's gear and its level.
    std::vector<std::string> worn;
    /// Whatever the player saw for the first time.
    std::vector<std::string> news;
};

/// A sensible player who never buys anything or watches an ad, going through the real rules with no matches in between.
class Career : public Object {
public:
    MatchReport PlayMatch(bool wins);

private:
    void ReportOpponent(MatchReport& report) const;
    void ApplyResult(bool wins, MatchReport& report);
    void ClaimRoad(MatchReport& report);
    void TendChests();
    void NoteNewGear(MatchReport& report);
    void TendGear(MatchReport& report);
    void ReportWorn(MatchReport& report) const;
    float GetWorth(const Combat::GearData& gear, int extraLevels) const;

    Inject<GameInfo> _gameInfo{this};
    Inject<CurrencySave> _currencies{this};
    Inject<Main::Campaign> _campaign{this};
    Inject<Main::LeagueSave> _league{this};
    Inject<Combat::GearSave> _gearSave{this};
    Inject<Combat::GearUtility> _gear{this};
    Inject<Progression::RewardPathClaims> _road{this};
    Inject<Progression::RewardPathUnlockInfo> _unlocks{this};
    Inject<Rewards::RewardProcessor> _rewards{this};
    Inject<ChestQueue::ChestEarning> _chestEarning{this};
    Inject<ChestQueue::ChestQueueUtility> _chests{this};

    std::set<const Combat::GearTierData*> _tiersSeen;
};

} // namespace Balance
