/*
 * Keeps the stored progress of challenges: state, wins, starts, granted rewards and trophy-scaled
 * opponent stats. The methods that take an id reach their entry through `GetChallengeEntrySave`,
 * so even a read can add a locked entry and raise `OnChanged`. `CompletedMatchNumber` ties the
 * rest together: as it stands it is the index for rewards, and plus one it is the key for
 * attempts.
 */
#include "challenges/ChallengesSave.h"

namespace Challenges {

// The reference points into the save itself, so writes through it change the stored entry. Do not
// hold it across `ResetSave`, which replaces the whole map.
ChallengeEntrySave& ChallengesSave::GetChallengeEntrySave(const std::string& id) {
    if (ChallengeEntrySave* entry = _save.ChallengeEntries.Find(id))
        return *entry;
    _save.ChallengeEntries.Set(id, ChallengeEntrySave{});
    OnChanged.Raise();
    return *_save.ChallengeEntries.Find(id);
}

ChallengeCompletedState ChallengesSave::GetChallengeCompletedState(const std::string& id) {
    return GetChallengeEntrySave(id).ChallengeCompletedState;
}

ChallengeCompletedState ChallengesSave::SetChallengeCompletedState(const std::string& id,
                                                                   ChallengeCompletedState state) {
    Change(GetChallengeEntrySave(id).ChallengeCompletedState, state);
    return state;
}

int ChallengesSave::GetCurrentMatch(const std::string& id) {
    return GetChallengeEntrySave(id).CompletedMatchNumber;
}

void ChallengesSave::CompleteCurrentMatch(const std::string& id) {
    ChallengeEntrySave& entry = GetChallengeEntrySave(id);
    Change(entry.CompletedMatchNumber, entry.CompletedMatchNumber + 1);
}

void ChallengesSave::AddAttempt(const std::string& id) {
    ChallengeEntrySave& entry = GetChallengeEntrySave(id);
    // After two wins the next match is the third, so its starts are counted under 3.
    entry.AttemptsPerMatch[entry.CompletedMatchNumber + 1] += 1;
    OnChanged.Raise();
}

int ChallengesSave::GetCurrentAttemptCount(const std::string& id) {
    ChallengeEntrySave& entry = GetChallengeEntrySave(id);
    const int match = entry.CompletedMatchNumber + 1;
    const int count = entry.AttemptsPerMatch[match];
    Log::Info("Challenge Attempt of {0} at Match {1} : {2}", id, match, count);
    return count;
}

int ChallengesSave::GetTotalAttempts(const std::string& id) {
    int total = 0;
    for (const auto& [match, count] : GetChallengeEntrySave(id).AttemptsPerMatch)
        total += count;
    return total;
}

void ChallengesSave::AddCollectedReward(const std::string& id, App::RewardNode reward) {
    ChallengeEntrySave& entry = GetChallengeEntrySave(id);
    // Before the first win is counted the number is 0, so that reward is filed under node 0.
    entry.CollectedRewards.Set(entry.CompletedMatchNumber, std::move(reward));
    OnChanged.Raise();
}

std::optional<App::RewardNode> ChallengesSave::GetCollectedReward(const std::string& id, int matchIndex) {
    const App::RewardNode* reward = GetChallengeEntrySave(id).CollectedRewards.Find(matchIndex);
    return reward ? std::optional{*reward} : std::nullopt;
}

OrderedMap<std::string, float> ChallengesSave::GetTrophyScaleStats(const std::string& id) {
    return GetChallengeEntrySave(id).TrophyScaleStats;
}

// Merges by stat: a value already stored under a given name is replaced, and stats that `stats`
// does not name keep theirs.
void ChallengesSave::UpdateTrophyScaleStats(const std::string& id, const OrderedMap<std::string, float>& stats) {
    ChallengeEntrySave& entry = GetChallengeEntrySave(id);
    for (const auto& [stat, value] : stats)
        entry.TrophyScaleStats.Set(stat, value);
    OnChanged.Raise();
}

std::string ChallengesSave::GetFirstAvailableChallenge() const {
    for (const auto& [id, entry] : _save.ChallengeEntries) {
        if (entry.ChallengeCompletedState == ChallengeCompletedState::NotCompleted)
            return id;
    }
    return "";
}

void ChallengesSave::ResetSave() {
    _save.ChallengeEntries = {};
    OnChanged.Raise();
}

void ChallengesSave::RegenerateSeed() {
    // 100-nanosecond ticks of the local wall clock since the year 1, cut to 32 bits: a new seed at every opening.
    constexpr std::int64_t TicksToUnixEpoch = 621355968000000000;
    const UtcTime now = Clock::GetUtcNow();
    const auto local = now + Clock::GetLocalOffset(now);
    // A millisecond is 10,000 ticks. The cast through the unsigned type keeps the low 32 bits,
    // which come round again after 2^32 ticks, about 429 seconds.
    const std::int64_t ticks = local.time_since_epoch().count() * 10000 + TicksToUnixEpoch;
    Change(_save.Seed, static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)));
}

} // namespace Challenges
