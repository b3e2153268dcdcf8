#pragma once

#include "app/Prelude.h"
#include "world/tours/TourData.h"

// clang-format off
namespace App { struct CurrencyDatabase; class DifficultySave; struct FeatureDatabase; class GameInfo; struct MatchOutcome; class PlayerSave; class TourConfigs; }
namespace ChestQueue { class ChestQueueSave; class ChestQueueUtility; }
namespace Combat { struct GearDatabase; class GearSave; class ProgressionSimulator; struct StatData; struct StatDatabase; }
namespace Core { class CurrencySave; }
namespace Progression { class RewardPathUnlockInfo; }
// clang-format on

namespace Main {

class LeagueData;
class LeagueSave;

/// The rules on either side of a campaign match: whom the player meets, and what the result does to their progress.
class Campaign : public Object {
public:
    /// Describes the next match in `GameInfo`: its opponent, and what the tour pays.
    void PrepareMatch(const TourData& tour);
    void PopulateOpponentStats(const TourData& tour);
    void PopulateTourInfo(const TourData& tour);

    /// Applies the match's result to the tour's skill cap, the win streak and the count towards the next chest.
    void HandleEndForCampaign(const MatchOutcome& outcome);
    /// Moves the league to wherever the XP balance now stands.
    void UpdateLeagueRanking();
    /// Once gear is unlocked, nobody goes into a match empty-handed.
    void EquipDefaultWeapon();

    /// Up to a multiple of 10 below 100, and of 50 above. On purpose, 10 and less stay as they are.
    static int RoundUpHp(int hp);

private:
    /// Sets the opponent's skill, and says where in its band that lies, from 0 to 1.
    float RollSkill(const TourData& tour);
    float ScaleForTour(const Combat::StatData* stat, float value, const TourData& tour, float strength) const;
    int GetBalance(const CurrencyData* currency) const;

    Inject<GameInfo> _gameInfo{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<DifficultySave> _difficultySave{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<const FeatureDatabase> _featureDatabase{this};
    Inject<TourConfigs> _tourConfigs{this};
    Inject<LeagueSave> _leagueSave{this};
    Inject<const LeagueData> _leagueData{this};
    Inject<ChestQueue::ChestQueueSave> _chestQueueSave{this};
    Inject<ChestQueue::ChestQueueUtility> _chestQueueUtility{this};
    Inject<Combat::GearSave> _gearSave{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<Combat::ProgressionSimulator> _progressionSimulator{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};

    /// Of the match that was prepared last in this run.
    const TourData* _tourPlayed = nullptr;
};

} // namespace Main
