#include "Career.h"

#include "app/shell/state/GameInfo.h"
#include "combat/gear/GearUtility.h"
#include "menu/campaign/Campaign.h"
#include "progression/leagues/LeagueSave.h"
#include "progression/road/RewardPathClaims.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "rewards/chest_queue/ChestEarning.h"
#include "rewards/granting/RewardProcessor.h"

namespace Balance {
namespace {

using Combat::GearData;

/// Empty for what is nothing new: currency and chests. Gear is noticed when it arrives, from wherever.
std::string DescribeNews(const Progression::RoadClaim& claim) {
    if (const auto* tour = dynamic_cast<const Rewards::TourRewardData*>(claim.reward))
        return "TOUR " + tour->Tour->Uid;
    if (const auto* feature = dynamic_cast<const Rewards::FeatureRewardData*>(claim.reward))
        return "FEATURE " + feature->Feature->Uid;
    if (const auto* mode = dynamic_cast<const Rewards::ModeRewardData*>(claim.reward))
        return "mode " + mode->GetId();
    if (const auto* cosmetic = dynamic_cast<const Rewards::CosmeticRewardData*>(claim.reward))
        return "cosmetic " + cosmetic->GetId();
    return "";
}

} // namespace

MatchReport Career::PlayMatch(bool wins) {
    const Main::TourData& tour = *_unlocks->GetLastTourUnlocked();
    MatchReport report{.tour = tour.Uid};
    _campaign->PrepareMatch(tour);
    ReportOpponent(report);

    ApplyResult(wins, report);
    ClaimRoad(report);
    TendChests();
    NoteNewGear(report);
    TendGear(report);
    ReportWorn(report);

    report.trophies = static_cast<int>(_currencies->GetValue("trophy"));
    report.gold = static_cast<int>(_currencies->GetValue("gold"));
    report.gems = static_cast<int>(_currencies->GetValue("gem"));
    return report;
}

void Career::ReportOpponent(MatchReport& report) const {
    const auto& stats = Assets::Get<Combat::StatDatabase>();
    report.hp = static_cast<int>(_gear->GetTotalStat(stats.Hp));
    report.attack = static_cast<int>(_gear->GetTotalStat(stats.Attack));
    report.hpRatio = _gameInfo->OpponentStats.At(stats.Hp) / _gear->GetTotalStat(stats.Hp);
    report.attackRatio = _gameInfo->OpponentStats.At(stats.Attack) / _gear->GetTotalStat(stats.Attack);
}

void Career::ApplyResult(bool wins, MatchReport& report) {
    _gameInfo->GameResult = wins ? GameResult::Win : GameResult::Lose;
    _rewards->ProcessRewardData(Main::ToRewardData(wins ? _gameInfo->WinRewards : _gameInfo->LoseRewards), "balance");
    _unlocks->UpdateInfos();
    _campaign->EquipDefaultWeapon();
    _campaign->HandleEndForCampaign();

    const Main::RankIndex best = _league->GetHighestRankIndex();
    _campaign->UpdateLeagueRanking();
    if (_league->GetHighestRankIndex() != best)
        report.news.push_back(Assets::Get<Main::LeagueData>().GetRank(_league->GetRankIndex()).rank->Title);
    _gameInfo->Clear();
}

void Career::ClaimRoad(MatchReport& report) {
    while (_road->HasProgressToShow()) {
        const auto claim = _road->Advance();
        if (std::string news = claim ? DescribeNews(*claim) : ""; !news.empty())
            report.news.push_back(std::move(news));
    }
    _road->GrantPendingCurrency();
}

void Career::TendChests() {
    const auto timed = _chests->GetTimedChests();
    for (int slot = 0; slot < std::ssize(timed); ++slot) {
        RewardInfos loot;
        if (timed[slot].first.ChestData && _chests->IsTimerOver(_chests->GetTimerId(slot)))
            _chests->TryClaimTimedChest(slot, loot);
    }
    _chestEarning->TryClaimChest();

    const auto waiting = _chests->GetUntimedChests();
    const auto quickest = std::ranges::min_element(waiting, {}, [](const Rewards::ChestRewardData& chest) {
        return chest.ChestData ? chest.ChestData->OpenDelaySeconds : std::numeric_limits<int>::max();
    });
    const int slot = static_cast<int>(quickest - waiting.begin());
    if (quickest != waiting.end() && quickest->ChestData && !_chests->GetUnlockRefusal(slot, false))
        _chests->TryAddTimedChest(slot, false);
}

void Career::NoteNewGear(MatchReport& report) {
    for (const GearData* gear : Assets::Get<Combat::GearDatabase>().AllGearDatas) {
        if (!_gearSave->GetGearEntrySave(gear->Id).IsNew)
            continue;
        _gearSave->MarkGearAsSeen(gear->Id);
        report.news.push_back(gear->Id);
        if (_tiersSeen.insert(gear->Tier).second)
            report.news.push_back("TIER " + gear->Tier->Id);
    }
}

/// Upgrades whatever is within a few levels of beating what is worn, and wears the best.
void Career::TendGear(MatchReport& report) {
    for (const GearData* gear : Assets::Get<Combat::GearDatabase>().AllGearDatas) {
        if (!_gearSave->GetGearEntrySave(gear->Id).IsOwned())
            continue;
        constexpr int LevelsOfPatience = 3;
        const GearData* worn = _gear->GetEquippedGear(gear->Type);
        while ((!worn || GetWorth(*gear, LevelsOfPatience) > GetWorth(*worn, 0)) && _gear->TryUpgrade(*gear))
            ++report.upgrades;
        if (!worn || GetWorth(*gear, 0) > GetWorth(*worn, 0))
            _gearSave->EquipGear(*gear);
    }
}

void Career::ReportWorn(MatchReport& report) const {
    for (const Combat::GearType slot : Combat::GearUtility::GearTypes) {
        if (const GearData* gear = _gear->GetEquippedGear(slot))
            report.worn.push_back(fmt::format("{} {}", gear->Id, _gearSave->GetGearEntrySave(gear->Id).Level));
    }
}

/// By its first stat, which is the one that its slot is for.
float Career::GetWorth(const GearData& gear, int extraLevels) const {
    return gear.Stats.front().GetValueForLevel(_gearSave->GetGearEntrySave(gear.Id).Level + extraLevels);
}

} // namespace Balance
