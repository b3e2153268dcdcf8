#pragma once

#include "app/Prelude.h"
#include "app/events/IEventBus.h"
#include "combat/gear/GearData.h"

#include <map>
#include <set>

// clang-format off
namespace App { class GameInfo; struct FeatureDatabase; }
namespace Challenges { struct ChallengeData; class ChallengesSave; class ChallengesService; class ChallengesUtility; }
namespace ChestQueue { class ChestEarning; class ChestQueueUtility; }
namespace Combat { class GearSave; class GearUtility; }
namespace Core { class CurrencySave; }
namespace CustomizationSystem { class CustomizationService; }
namespace Main { class Campaign; class LeagueSave; class MatchOutcomeService; }
namespace Progression { class RewardPathClaims; class RewardPathUnlockInfo; }
namespace Rewards { class RewardProcessor; }
namespace Shop { class PendingPlayRequest; }
// clang-format on

namespace Balance {

class Odds;

/// What one match brought.
struct MatchReport {
    std::string tour;
    std::string mode;
    /// The challenge that the match was played for, with tickets; empty for one on the campaign.
    std::string challenge;
    bool won = false;
    float winChance = 0;
    int trophies = 0;
    int gold = 0;
    int gems = 0;
    int tickets = 0;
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

/// How far the player got in one season.
struct SeasonRecord {
    int levels = 0;
    int reached = 0;
    /// The season's days, from 1, on which the player first saw it and reached its last level.
    int joinedOnDay = 0;
    std::optional<int> finishedOnDay;
    int days = 0;
};

/// What the player has seen so far, kept from one sitting to the next.
struct Seen {
    std::set<const Combat::GearTierData*> tiers;
    std::set<std::string> cosmetics;
    /// By the season's event id, in the order they came.
    OrderedMap<std::string, SeasonRecord> seasons;
    /// Each costume's fragments as last seen, so that a batch of them is noticed from wherever it came.
    std::map<std::string, int> fragments;
};

/// A sensible player going through the real rules and tables, with no scene: each match is won or lost by its odds,
/// and everything that it brings is claimed, upgraded and worn as the player would.
class Career : public Object {
public:
    /// A match of the last tour unlocked.
    MatchReport PlayCampaignMatch(const Odds& odds, Random& luck, Seen& seen);
    /// The first challenge on offer that the tickets pay for, played as its hub plays it; nothing when there is none.
    std::optional<MatchReport> TryPlayChallenge(const Odds& odds, Random& luck, Seen& seen);

private:
    std::vector<const Challenges::ChallengeData*> ListChallenges() const;
    void LeaveMatchmaking();
    void ReportOpponent(MatchReport& report) const;
    void ApplyResult(MatchReport& report);
    /// What the match's own trackers would have told the missions.
    void TellMissions(const MatchReport& report);
    void Tend(MatchReport& report, Seen& seen);
    void ClaimRoad(MatchReport& report);
    void TendChests();
    void NoteNewGear(MatchReport& report, Seen& seen);
    void NoteNewCosmetics(MatchReport& report, Seen& seen);
    void NoteFragmentBatches(MatchReport& report, Seen& seen);
    void TendGear(MatchReport& report);
    void ReportWorn(MatchReport& report) const;
    float GetWorth(const Combat::GearData& gear, int extraLevels) const;
    const Combat::GearData* FindMostPromising(Combat::GearType slot) const;
    /// Its first stat at its last level.
    float GetCeiling(const Combat::GearData& gear) const;

    Inject<GameInfo> _gameInfo{this};
    Inject<CurrencySave> _currencies{this};
    Inject<Main::Campaign> _campaign{this};
    Inject<Main::MatchOutcomeService> _outcomes{this};
    Inject<Main::LeagueSave> _league{this};
    Inject<Combat::GearSave> _gearSave{this};
    Inject<Combat::GearUtility> _gear{this};
    Inject<Progression::RewardPathClaims> _road{this};
    Inject<Progression::RewardPathUnlockInfo> _unlocks{this};
    Inject<Rewards::RewardProcessor> _rewards{this};
    Inject<ChestQueue::ChestEarning> _chestEarning{this};
    Inject<ChestQueue::ChestQueueUtility> _chests{this};
    Inject<CustomizationSystem::CustomizationService> _cosmetics{this};
    Inject<Challenges::ChallengesService> _challenges{this};
    Inject<Challenges::ChallengesSave> _challengesSave{this};
    Inject<Challenges::ChallengesUtility> _challengesUtility{this};
    Inject<const App::FeatureDatabase> _features{this};
    Inject<IEventBus> _eventBus{this};
};

} // namespace Balance
