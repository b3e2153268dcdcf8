#include "Career.h"

#include "Frames.h"
#include "Odds.h"
#include "app/events/MissionEvents.h"
#include "app/features/FeatureData.h"
#include "app/shell/state/GameInfo.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengeData.h"
#include "challenges/ChallengesSave.h"
#include "challenges/ChallengesService.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/DailyChallengeService.h"
#include "challenges/TimedChallengeService.h"
#include "combat/gear/GearUtility.h"
#include "combat/stats/StatData.h"
#include "menu/campaign/Campaign.h"
#include "menu/matchmaking/MatchmakingScreen.h"
#include "progression/leagues/LeagueSave.h"
#include "progression/road/RewardPathClaims.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/round_end/MatchOutcomeService.h"
#include "rewards/chest_queue/ChestEarning.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/UnlockRewards.h"
#include "shop/currency/PendingPlayRequest.h"
#include "world/modes/ModeData.h"

#include <cmath>

namespace Balance {
namespace {

using Combat::GearData;

/// Empty for what is nothing new: currency and chests. Gear and cosmetics are noticed when they arrive, from wherever;
/// the road's fragments are a step towards a costume however few they are.
std::string DescribeNews(const Progression::RoadClaim& claim,
                         const CustomizationSystem::CustomizationService& cosmetics) {
    if (const auto* fragments = dynamic_cast<const Rewards::CostumeFragmentRewardData*>(claim.reward.get());
        fragments && fragments->Costume && !cosmetics.HasCostume(fragments->Costume->Id))
        return fmt::format("shards {} +{} from the road", fragments->Costume->Id, fragments->Amount);
    if (dynamic_cast<const Rewards::IChallengeRewardData*>(claim.reward.get()))
        return "CHALLENGE opened";
    if (const auto* tour = dynamic_cast<const Rewards::TourRewardData*>(claim.reward.get()))
        return "TOUR " + tour->Tour->Uid;
    if (const auto* feature = dynamic_cast<const Rewards::FeatureRewardData*>(claim.reward.get()))
        return "FEATURE " + feature->Feature->Uid;
    if (const auto* mode = dynamic_cast<const Rewards::ModeRewardData*>(claim.reward.get()))
        return "mode " + mode->GetId();
    return "";
}

int GetBalance(CurrencySave& currencies, const std::string& id) {
    return static_cast<int>(currencies.GetValue(id));
}

} // namespace

MatchReport Career::PlayCampaignMatch(const Odds& odds, Random& luck, Seen& seen) {
    const Main::TourData& tour = *_unlocks->GetLastTourUnlocked();
    MatchReport report{.tour = tour.GetAssetName(), .mode = Assets::Get<Game::ModeDatabase>().Default->Id};
    _campaign->PrepareMatch(tour);
    ReportOpponent(report);
    report.winChance = odds.GetCampaignWinChance(tour, report.mode, GetBalance(*_currencies, "trophy"));
    report.won = luck.NextDouble() < report.winChance;

    TellMissions(report);
    ApplyResult(report);
    _gameInfo->Clear();
    Tend(report, seen);
    return report;
}

std::optional<MatchReport> Career::TryPlayChallenge(const Odds& odds, Random& luck, Seen& seen) {
    if (!_unlocks->IsFeatureUnlocked(_features->Challenges))
        return std::nullopt;
    const int tickets = GetBalance(*_currencies, "ticket");
    for (const Challenges::ChallengeData* challenge : ListChallenges()) {
        const std::string saveId = _challenges->GetSaveId(*challenge);
        if (saveId.empty() || challenge->TicketRequired > tickets)
            continue;
        _challenges->OnPlayClicked(*challenge);
        if (_gameInfo->GameModeTrigger != GameModeTrigger::Challenges)
            continue;
        // The match's start pays the tickets and counts the attempt; its scene is left out, and its odds decide it.
        if (const auto pending = InjectionContainer::GetInjector().Get<Shop::PendingPlayRequest>())
            pending->ProcessAllRequests();
        _challengesSave->AddAttempt(saveId);

        const Main::TourData& tour = *_unlocks->GetLastTourUnlocked();
        MatchReport report{.tour = tour.GetAssetName(),
                           .mode = _challengesUtility->GetModeData(*challenge).Id,
                           .challenge = challenge->ChallengeId};
        ReportOpponent(report);
        report.winChance = odds.GetChallengeWinChance(tour, *challenge, GetBalance(*_currencies, "trophy"));
        report.won = luck.NextDouble() < report.winChance;
        TellMissions(report);

        // As in the game: the match's end settles the challenge, and the hub then shows it.
        _outcomes->Conclude(report.won ? GameResult::Win : GameResult::Lose);
        _outcomes->TakePending();
        _challenges->OnChallengesScreenOpened();
        Task<> recording = report.won ? _challenges->ProcessWin() : _challenges->ProcessLoss();
        Frames::RunUntil([&] { return recording.IsDone(); }, "the challenge's result");
        LeaveMatchmaking();
        _gameInfo->Clear();
        _campaign->UpdateLeagueRanking();
        Tend(report, seen);
        return report;
    }
    return std::nullopt;
}

/// The hub asked the menu for the match's matchmaking, which would go on to load the match's scene: once the result
/// is in, the player backs out of it as its Back button does.
void Career::LeaveMatchmaking() {
    const Ref<UIFrame> frame = InjectionContainer::GetInjector().Get<UIFrame>();
    if (!frame)
        return;
    const auto isOpen = [&] { return frame->IsOpened<Main::MatchmakingScreen>(); };
    Frames::RunUntil([&] { return isOpen() && !frame->IsOpening<Main::MatchmakingScreen>(); }, "the matchmaking", 5);
    // The button, not its event: the button also stops the search, which would otherwise load the match.
    frame->Get<Main::MatchmakingScreen>()->GetBackButton().Click();
    Frames::RunUntil([&] { return !isOpen(); }, "the way back from the matchmaking", 5);
}

/// In the hub's order, and only what its entries let the player start: today's challenge until it is won or lost, the
/// timed ones that run now and are not finished, then the permanent ones that their trophies and the challenge before
/// have opened and that are not finished.
std::vector<const Challenges::ChallengeData*> Career::ListChallenges() const {
    using namespace Challenges;
    using State = ChallengeCompletedState;
    std::vector<const ChallengeData*> listed;
    const Injector& injector = InjectionContainer::GetInjector();
    const auto isOpen = [&](const std::string& saveId) {
        const State state = _challengesSave->GetChallengeCompletedState(saveId);
        return state == State::Locked || state == State::New || state == State::NotCompleted;
    };
    if (const auto daily = injector.Get<DailyChallengeService>();
        daily && daily->CurrentDailyChallenge && daily->TimeLeft().count() > 0 && isOpen(daily->EventData.id))
        listed.push_back(daily->CurrentDailyChallenge);
    if (const auto timed = injector.Get<TimedChallengeService>()) {
        for (const auto& [challengeId, info] : timed->EventInfos) {
            const ChallengeData* challenge = timed->GetChallengeData(challengeId);
            if (challenge && timed->IsTimedChallengeAvailable(challengeId) &&
                info->ActivationType == Content::LiveOps::ActivationType::Ongoing && info->IsPlayable() &&
                _challengesSave->GetChallengeCompletedState(info->EventId()) != State::Completed)
                listed.push_back(challenge);
        }
    }
    const float trophies = _currencies->GetValue("trophy");
    for (const ChallengeData* challenge : Assets::Get<PermanentChallengesDatabase>().Challenges()) {
        const bool isAfterItsForerunner =
            !challenge->UnlockAfterChallenge ||
            _challengesSave->GetChallengeCompletedState(challenge->UnlockAfterChallenge->Uid) == State::Completed;
        // The hub opens a locked one once its trophies are there, and keeps it open from then on.
        const State state = _challengesSave->GetChallengeCompletedState(challenge->Uid);
        const bool isUnlocked = state != State::Locked || trophies >= static_cast<float>(challenge->TrophyThreshold());
        if (state != State::Completed && isAfterItsForerunner && isUnlocked)
            listed.push_back(challenge);
    }
    return listed;
}

void Career::ReportOpponent(MatchReport& report) const {
    const auto& stats = Assets::Get<Combat::StatDatabase>();
    report.hp = static_cast<int>(_gear->GetTotalStat(stats.Hp));
    report.attack = static_cast<int>(_gear->GetTotalStat(stats.Attack));
    report.hpRatio = _gameInfo->OpponentStats.GetOr(stats.Hp, 0) / _gear->GetTotalStat(stats.Hp);
    report.attackRatio = _gameInfo->OpponentStats.GetOr(stats.Attack, 0) / _gear->GetTotalStat(stats.Attack);
}

void Career::ApplyResult(MatchReport& report) {
    // As in the game: the match's end grants what it is worth, and the menu then takes its outcome in.
    _outcomes->Conclude(report.won ? GameResult::Win : GameResult::Lose);
    const std::optional<App::MatchOutcome> outcome = _outcomes->TakePending();
    _unlocks->UpdateInfos();
    _campaign->EquipDefaultWeapon();
    _campaign->HandleEndForCampaign(*outcome);

    const Main::RankIndex best = _league->GetHighestRankIndex();
    _campaign->UpdateLeagueRanking();
    if (_league->GetHighestRankIndex() != best)
        report.news.push_back(Assets::Get<Main::LeagueData>().GetRank(_league->GetRankIndex()).rank->Title);
}

/// A won match knocked the opponent out with as many hits as their health takes; a lost one got halfway there.
void Career::TellMissions(const MatchReport& report) {
    using namespace App::MissionEvents;
    const auto& stats = Assets::Get<Combat::StatDatabase>();
    const float attack = std::max(1.0f, _gear->GetTotalStat(stats.Attack));
    const float health = _gameInfo->OpponentStats.GetOr(stats.Hp, attack);
    const int hits = static_cast<int>(std::ceil(health / attack * (report.won ? 1.0f : 0.5f)));
    for (int hit = 0; hit < hits; ++hit)
        _eventBus->Publish(DealDamageOpponentMissionEvent{.DamageInfo = {.DamagePoints = attack}});
    if (report.won)
        _eventBus->Publish(SmashOpponentMissionEvent{});
    // The match's end itself tells the missions that the match was played, as it does in the game.
}

void Career::Tend(MatchReport& report, Seen& seen) {
    ClaimRoad(report);
    TendChests();
    NoteNewGear(report, seen);
    NoteNewCosmetics(report, seen);
    NoteFragmentBatches(report, seen);
    TendGear(report);
    ReportWorn(report);
    report.trophies = GetBalance(*_currencies, "trophy");
    report.gold = GetBalance(*_currencies, "gold");
    report.gems = GetBalance(*_currencies, "gem");
    report.tickets = GetBalance(*_currencies, "ticket");
}

void Career::ClaimRoad(MatchReport& report) {
    while (_road->HasProgressToShow()) {
        const auto claim = _road->Advance();
        if (std::string news = claim ? DescribeNews(*claim, *_cosmetics) : ""; !news.empty())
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

void Career::NoteNewGear(MatchReport& report, Seen& seen) {
    for (const GearData* gear : Assets::Get<Combat::GearDatabase>().AllGearDatas) {
        if (!_gearSave->GetGearEntrySave(gear->Id).IsNew)
            continue;
        _gearSave->MarkGearAsSeen(gear->Id);
        report.news.push_back(gear->Id);
        if (seen.tiers.insert(gear->Tier).second)
            report.news.push_back("TIER " + gear->Tier->Id);
    }
}

/// From wherever it came: the road, a chest, the wheel, an offer, a season.
void Career::NoteNewCosmetics(MatchReport& report, Seen& seen) {
    const auto note = [&](std::string_view kind, const auto& all, auto has) {
        for (const auto* cosmetic : all) {
            const std::string key = fmt::format("{} {}", kind, cosmetic->Id);
            if ((_cosmetics.Get()->*has)(cosmetic->Id) && seen.cosmetics.insert(key).second)
                report.news.push_back(key);
        }
    };
    note("costume", _cosmetics->GetAllCostumes(), &CustomizationSystem::CustomizationService::HasCostume);
    note("trail", _cosmetics->GetAllTrails(), &CustomizationSystem::CustomizationService::HasTrail);
    note("smash", _cosmetics->GetAllSmashFXs(), &CustomizationSystem::CustomizationService::HasSmashFX);
}

/// A handful of fragments towards a costume not yet owned is something new; a stray one or two from a spin is not.
void Career::NoteFragmentBatches(MatchReport& report, Seen& seen) {
    constexpr int Batch = 5;
    for (const CustomizationSystem::CostumeData* costume : _cosmetics->GetAllCostumes()) {
        const int amount = _cosmetics->GetCostumeFragmentAmount(costume->Id);
        int& before = seen.fragments[costume->Id];
        if (amount - before >= Batch && !_cosmetics->HasCostume(costume->Id))
            report.news.push_back(fmt::format("shards {} +{}", costume->Id, amount - before));
        before = amount;
    }
}

/// Upgrades whatever is within a few levels of beating what is worn, and the gear that can grow the strongest in its
/// slot once its best beats what is worn, as a player saving up for a better item does; wears the best.
void Career::TendGear(MatchReport& report) {
    for (const GearData* gear : Assets::Get<Combat::GearDatabase>().AllGearDatas) {
        if (!_gearSave->GetGearEntrySave(gear->Id).IsOwned())
            continue;
        constexpr int LevelsOfPatience = 3;
        const GearData* worn = _gear->GetEquippedGear(gear->Type);
        const auto isWorthIt = [&] {
            return !worn || GetWorth(*gear, LevelsOfPatience) > GetWorth(*worn, 0) ||
                   (gear == FindMostPromising(gear->Type) && GetCeiling(*gear) > GetWorth(*worn, 0));
        };
        while (isWorthIt() && _gear->TryUpgrade(*gear))
            ++report.upgrades;
        if (!worn || GetWorth(*gear, 0) > GetWorth(*worn, 0))
            _gearSave->EquipGear(*gear);
    }
}

/// The owned gear of that slot whose last level is the strongest.
const GearData* Career::FindMostPromising(Combat::GearType slot) const {
    const GearData* best = nullptr;
    for (const GearData* gear : Assets::Get<Combat::GearDatabase>().AllGearDatas) {
        if (gear->Type == slot && _gearSave->GetGearEntrySave(gear->Id).IsOwned() &&
            (!best || GetCeiling(*gear) > GetCeiling(*best)))
            best = gear;
    }
    return best;
}

float Career::GetCeiling(const GearData& gear) const {
    return gear.Stats.front().levelValues.empty() ? 0 : gear.Stats.front().levelValues.back();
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
