#pragma once

#include "app/configs/RewardNode.h"
#include "core/save/Savable.h"

namespace Challenges {

enum class ChallengeCompletedState : std::int32_t {
    Locked = -2,
    New = -1,
    NotCompleted = 0,
    Completed = 1,
    Failed = 2,
    Expired = 3,
};
DESCRIBE_ENUM(ChallengeCompletedState, Locked, New, NotCompleted, Completed, Failed, Expired)

struct ChallengeEntrySave {
    ChallengeCompletedState ChallengeCompletedState = ChallengeCompletedState::Locked;
    /// Matches won so far, which is also the index of the node that the next match plays for.
    int CompletedMatchNumber = 0;
    /// By the 1-based number of the match: how often it was started.
    OrderedMap<int, int> AttemptsPerMatch;
    /// By node index: what was granted for it, as granted.
    OrderedMap<int, App::RewardNode> CollectedRewards;
    /// By stat id: the opponent that a trophy-scaled challenge met first, kept so that it never grows with the player.
    OrderedMap<std::string, float> TrophyScaleStats;

    DESCRIBE(ChallengeEntrySave, (), ChallengeCompletedState, CompletedMatchNumber, AttemptsPerMatch, CollectedRewards,
             TrophyScaleStats)
};

struct ChallengesSaveObject {
    /// The road's last tour when the hub last opened: dynamic rewards are sized for it.
    int TourIndex = 0;
    /// Makes dynamic rewards the same from one showing to the next, until the hub opens again.
    int Seed = 0;
    /// By save id: a permanent challenge's uid, or the calendar event's id for a timed or daily one.
    OrderedMap<std::string, ChallengeEntrySave> ChallengeEntries;

    DESCRIBE(ChallengesSaveObject, (), TourIndex, Seed, ChallengeEntries)
};

/// The progress of every challenge that the player has seen. Any operation that names an entry that is not there
/// makes it first, locked, so that no caller has to ask.
class ChallengesSave : public Savable<ChallengesSaveObject> {
public:
    static constexpr const char* SaveId = "challenges";

    ChallengeEntrySave& GetChallengeEntrySave(const std::string& id);
    const OrderedMap<std::string, ChallengeEntrySave>& ChallengeEntries() const { return _save.ChallengeEntries; }

    ChallengeCompletedState GetChallengeCompletedState(const std::string& id);
    ChallengeCompletedState SetChallengeCompletedState(const std::string& id, ChallengeCompletedState state);

    int GetCurrentMatch(const std::string& id);
    void CompleteCurrentMatch(const std::string& id);

    /// Counts a start of the match that is to be played next.
    void AddAttempt(const std::string& id);
    int GetCurrentAttemptCount(const std::string& id);
    int GetTotalAttempts(const std::string& id);

    /// Under the node that the next match plays for, so call it before `CompleteCurrentMatch`.
    void AddCollectedReward(const std::string& id, App::RewardNode reward);
    std::optional<App::RewardNode> GetCollectedReward(const std::string& id, int matchIndex);

    /// Empty when the challenge has never been sized.
    OrderedMap<std::string, float> GetTrophyScaleStats(const std::string& id);
    void UpdateTrophyScaleStats(const std::string& id, const OrderedMap<std::string, float>& stats);

    /// The first entry that is being played; empty when none is.
    std::string GetFirstAvailableChallenge() const;

    /// Forgets every challenge; the tour and the seed stay.
    void ResetSave();
    void SetTourIndex(int index) { Change(_save.TourIndex, index); }
    int GetTourIndex() const { return _save.TourIndex; }
    int GetSeed() const { return _save.Seed; }
    /// From the clock, so that each opening of the hub sizes dynamic rewards afresh.
    void RegenerateSeed();
};

} // namespace Challenges
