/*
 * Describes a campaign match in GameInfo beforehand, and afterwards carries its result into the
 * saves. PrepareMatch rolls the opponent's skill, scales the stats by it and copies the tour's
 * rewards and logo. The tour and skill level it leaves behind are what HandleEndForCampaign later
 * uses to set or clear the skill cap.
 */
#include "menu/campaign/Campaign.h"

#include "app/configs/TourConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/shell/saves/DifficultySave.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "combat/gear/GearSave.h"
#include "core/currency/CurrencySave.h"
#include "core/toolbox/collections/ListExtensions.h"
#include "progression/leagues/LeagueSave.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/simulator/ProgressionSimulator.h"
#include "rewards/chest_queue/ChestQueueUtility.h"

namespace Main {

using Combat::GearData;
using Combat::GearType;

void Campaign::PrepareMatch(const TourData& tour) {
    PopulateOpponentStats(tour);
    PopulateTourInfo(tour);
    // A campaign Wall Smash stands its mode's own walls, not those of the last daily challenge.
    _gameInfo->WallShotCounts.clear();
    _gameInfo->GameModeTrigger = GameModeTrigger::Campaign;
    _playerSave->SetGameModeTrigger(GameModeTrigger::Campaign);
}

void Campaign::PopulateOpponentStats(const TourData& tour) {
    _tourPlayed = &tour;
    // Rolled once, ahead of the loop, so that all the stats share one strength and agree with the
    // skill level stored in GameInfo.
    const float strength = RollSkill(tour);
    const int trophies = GetBalance(_currencyDatabase->Trophy());
    for (const Combat::StatData* stat : _statDatabase->PlayerStats) {
        const auto [value, mode] = _progressionSimulator->GetStatValue(stat, trophies);
        // Stats in any other mode keep the simulator's value, whatever the tour's multipliers.
        const bool isScaled = mode == Combat::StatMode::Normal;
        _gameInfo->OpponentStats.Set(stat, isScaled ? ScaleForTour(stat, value, tour, strength) : value);
    }
}

void Campaign::PopulateTourInfo(const TourData& tour) {
    // The tutorial's match sets its opponent itself, and is a match of this tour all the same.
    _tourPlayed = &tour;
    _gameInfo->SetRewards(tour.WinRewards, tour.LoseRewards);
    _gameInfo->LogoIcon = tour.Logo;
    _gameInfo->SpecialBallChance = tour.SpecialBallChance;
}

void Campaign::HandleEndForCampaign(const MatchOutcome& outcome) {
    if (outcome.Result == GameResult::Win) {
        // With no match prepared in this run, the win counts for the last tour unlocked.
        _difficultySave->ClearSkillRangeCap(_tourPlayed ? _tourPlayed : _rewardPathUnlockInfo->GetLastTourUnlocked());
        _playerSave->IncrementWinStreak();
    } else {
        // A loss that comes out of the save, after a restart, no longer knows who won it, and so caps nothing.
        _difficultySave->SetSkillRangeCap(_tourPlayed, _gameInfo->AiSkillLevel);
        _playerSave->ResetWinStreak();
    }
    // Losses count too.
    if (_rewardPathUnlockInfo->IsFeatureUnlocked(_featureDatabase->Gear) && _chestQueueUtility->HasEmptySpace())
        _chestQueueSave->IncrementChestRewardCounter();
}

void Campaign::UpdateLeagueRanking() {
    // Passes a change, not a total: an XP balance of 120 with 100 league points gives 20, and a
    // balance below the points gives a negative number.
    _leagueSave->UpdateLeagueRanking(*_leagueData, GetBalance(_currencyDatabase->Xp()) - _leagueSave->GetPoints());
}

void Campaign::EquipDefaultWeapon() {
    // Stops if gear is still locked, or if the equipped weapon is one the database can find.
    if (!_rewardPathUnlockInfo->IsFeatureUnlocked(_featureDatabase->Gear) ||
        _gearDatabase->FindGear(_gearSave->GetEquippedGear().GetOr(GearType::Weapon, "")))
        return;
    // Takes the first owned weapon in the database's order, not the strongest. If none is owned,
    // nothing changes.
    for (const GearData* gear : _gearDatabase->AllGearDatas) {
        if (gear->Type == GearType::Weapon && _gearSave->GetGearEntrySave(gear->Id).IsOwned())
            return _gearSave->EquipGear(*gear);
    }
}

int Campaign::RoundUpHp(int hp) {
    const int step = hp <= 10 ? 1 : hp <= 100 ? 10 : 50;
    // Adding step - 1 makes the integer division round up: 43 gives 52 / 10 * 10 = 50, while 100
    // gives 109 / 10 * 10 and stays 100.
    return (hp + step - 1) / step * step;
}

float Campaign::RollSkill(const TourData& tour) {
    const auto& bands = tour.WeightedSkillLevels;
    const FloatRange band =
        bands.at(ListExtensions::GetWeightedRandomIndex(bands, &WeightedSkillLevelData::Weight)).SkillLevelRange;
    // The cap lowers the top of the band, but never below its bottom: a band of 2 to 6 with a cap
    // of 4 rolls between 2 and 4, and with a cap of 1 it gives 2.
    const float highest = std::max(band.min, std::min(band.max, _difficultySave->GetSkillRangeCap(&tour)));
    _gameInfo->AiSkillLevel = Random::Shared().Range(band.min, highest);
    // Measured against the capped top, not the band's own: a skill of 3 between 2 and 4 is a
    // strength of 0.5.
    return Math::InverseLerp(band.min, highest, _gameInfo->AiSkillLevel);
}

float Campaign::ScaleForTour(const Combat::StatData* stat, float value, const TourData& tour, float strength) const {
    const TourInfo info = _tourConfigs->GetData().tourSettings.GetTourInfoById(tour.GetAssetName());
    const auto scaled = [&](FloatRange range) { return value * Math::Lerp(range.min, range.max, strength); };
    // The fraction is dropped before rounding up, so that 100.6 becomes 100 and not 150. The other
    // stats keep their fractions.
    if (stat == _statDatabase->Hp)
        return static_cast<float>(RoundUpHp(static_cast<int>(std::floor(scaled(info.aiHpMultiplier)))));
    if (stat == _statDatabase->Attack)
        return scaled(info.aiAtkMultiplier);
    if (stat == _statDatabase->BonusAttack)
        return scaled(info.aiBonusAtkMultiplier);
    // A stat with no multiplier of its own comes back unchanged.
    return stat == _statDatabase->Service ? scaled(info.aiServeMultiplier) : value;
}

int Campaign::GetBalance(const CurrencyData* currency) const {
    return static_cast<int>(_currencySave->GetValue(currency->Uid));
}

} // namespace Main
