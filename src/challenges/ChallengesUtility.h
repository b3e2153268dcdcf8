#pragma once

#include "app/configs/RewardNode.h"
#include "challenges/ChallengeData.h"

#include <array>

// clang-format off
namespace Game { struct ModeData; struct ModeDatabase; }
namespace Rewards { struct ChestDatabase; class RewardUtility; }
// clang-format on

namespace Challenges {

class ChallengesSave;
class DailyChallengeService;
struct DailyChallengeSettingsData;
class TimedChallengeService;
struct TimedChallengeSettingsData;

/// Small operations on challenges that the service, the hub and the customization screen share.
class ChallengesUtility : public Object {
public:
    /// Challenges that the player has not opened yet: the navigation bar's badge.
    int GetNewChallengeCount();
    bool IsNewChallenge(const ChallengeData& challenge);

    /// Null for a type or an item that the game does not know, and for an amount below 1, so that a bad entry from
    /// the backend drops out instead of granting nothing.
    RewardDataPtr GetRewardDataFromConfig(const App::RewardNode& node) const;
    static std::shared_ptr<const Rewards::RawRewardData> GetRawRewardFromRewardNode(const App::RewardNode& node);
    /// The record of a reward as granted. A ranged amount is drawn here, once: what is stored is what is granted.
    /// Throws `std::invalid_argument` for a reward that has no record.
    static App::RewardNode GetRewardNodeFromData(const IRewardData& reward);
    /// The node's reward; a dynamic one is sized for the tour and seed that the save holds.
    RewardDataPtr GetRewardFromChallengeNode(const ChallengePathNode& node) const;

    /// The nodes that the backend's records make, leaving out (with a log line each) those that make no reward.
    std::vector<ChallengePathNode> MakePath(const std::vector<App::RewardNode>& nodes, std::string_view source) const;

    const Game::ModeData& GetModeData(const ChallengeData& challenge) const;

    /// Whether some challenge's path grants this item. A found id is remembered for the run.
    bool IsRewardInChallenges(const std::string& rewardId);
    /// Whether a fixed reward of the list's paths is this item, remembered for the run if so; a database that is
    /// not there holds nothing.
    bool IsRewardExistInList(const ChallengesDatabase* database, const std::string& rewardId);
    /// The first challenge whose path grants this item, permanent, timed or daily; null if none does.
    const ChallengeData* FindChallengePaying(const std::string& rewardId) const;

private:
    /// The permanent challenges, then the timed and the daily ones, each null until its calendar event has come.
    std::array<const ChallengesDatabase*, 3> GetDatabases() const;
    static const ChallengeData* FindInList(const ChallengesDatabase* database, const std::string& rewardId);

    Inject<const Game::ModeDatabase> _modeDatabase{this};
    Inject<Rewards::RewardUtility> _rewardUtility{this};
    Inject<ChallengesSave> _challengesSave{this};
    Inject<const PermanentChallengesDatabase> _permanentDatabase{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    // Bound by their calendar events, if these have come.
    Inject<DailyChallengeService> _dailyService{this, WhileBound};
    Inject<TimedChallengeService> _timedService{this, WhileBound};
    Inject<const DailyChallengeSettingsData> _dailySettings{this, WhileBound};
    Inject<const TimedChallengeSettingsData> _timedSettings{this, WhileBound};

    std::set<std::string, std::less<>> _rewardIdCache;
};

} // namespace Challenges
