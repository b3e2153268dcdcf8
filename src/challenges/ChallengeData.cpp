/*
 * Chooses between what was authored for a challenge and what was handed over at run time, for its
 * path and its trophy threshold, and checks a row's basic values when it is read.
 */
#include "challenges/ChallengeData.h"

#include "app/configs/ChallengesConfigs.h"

namespace Challenges {

const std::vector<ChallengePathNode>& ChallengeData::ChallengePath() const {
    return OverriddenChallengePath.empty() ? challengePath : OverriddenChallengePath;
}

const ChallengePathNode* ChallengeData::MainReward() const {
    const auto& path = ChallengePath();
    // Points into the path in use, so it must not be kept across a change of that path.
    return path.empty() ? nullptr : &path.back();
}

void ChallengeData::SetTrophyThreshold(int value, const ChallengesConfigs* remote) const {
    // The backend's word on a permanent challenge wins over the road's and any event's.
    const ChallengeInfo* info =
        remote ? remote->GetData().permanentChallengeSettings.GetChallengeInfoById(ChallengeId) : nullptr;
    // A backend value of 0 counts and a negative one does not: with `value` 300, an entry of 0
    // gives 0 and an entry of -1 gives 300.
    _trophyThreshold = info && info->trophyRequired >= 0 ? info->trophyRequired : value;
}

std::string ChallengeData::GetGameModeString() const {
    switch (GameMode) {
    case ChallengeGameMode::Classic: return "DUEL";
    case ChallengeGameMode::DeathMatch: return "DEATHMATCH";
    case ChallengeGameMode::WallSmash:
    case ChallengeGameMode::DailyWallSmash: return "WALL SMASH";
    }
    // Reached only by a number outside the enum.
    throw std::out_of_range{fmt::format("GameMode {} of '{}'", static_cast<int>(GameMode), Uid)};
}

void ChallengeData::OnRead(const Reader& reader) {
    if (ChallengeId.empty())
        reader.Fail("a challenge needs a ChallengeId");
    if (TicketRequired < 1)
        reader.Fail("a challenge costs at least one ticket");
    if (ResetGemRequired < 1)
        reader.Fail("resetting a challenge costs at least one gem");
}

const ChallengeData* ChallengesDatabase::FindById(std::string_view challengeId) const {
    // Reads through every pointer up to the match, so the list must hold no null; of two equal ids
    // the first is found.
    const auto found = std::ranges::find(ChallengesList, challengeId, &ChallengeData::ChallengeId);
    return found == ChallengesList.end() ? nullptr : *found;
}

} // namespace Challenges
