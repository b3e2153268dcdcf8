/*
 * Answers look-ups on the ladder and finds the rank that a number of points leads to. The next and
 * previous steps cross league borders, and both Walk and OnRead move along the ladder with them.
 * OnRead tests for empty lists before it steps, since the look-ups need at least one rank.
 */
#include "progression/leagues/LeagueData.h"

namespace Main {
namespace {

template <class T>
const T& AtClamped(const std::vector<T>& list, int index) {
    // The list must not be empty: `size() - 1` would wrap round to a huge value and at() would
    // throw.
    return list.at(std::min(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1));
}

} // namespace

const LeagueData::Rank& LeagueData::League::GetRank(int rankIndex) const {
    return AtClamped(ranks, rankIndex);
}

const LeagueData::League& LeagueData::GetLeague(int leagueIndex) const {
    return AtClamped(leagues, leagueIndex);
}

LeagueData::Standing LeagueData::GetRank(RankIndex index) const {
    const League& league = GetLeague(index.league);
    return {&league, &league.GetRank(index.rank)};
}

RankIndex LeagueData::GetNextRankIndex(RankIndex index) const {
    if (index.rank < GetLeague(index.league).GetRankCount() - 1)
        return {index.league, index.rank + 1};
    // With leagues of 3 and 2 ranks, {0, 2} leads to {1, 0}, while {1, 1} returns itself, which
    // callers take as the end.
    return index.league < GetLeagueCount() - 1 ? RankIndex{index.league + 1, 0} : index;
}

RankIndex LeagueData::GetPreviousRankIndex(RankIndex index) const {
    if (index.rank > 0)
        return {index.league, index.rank - 1};
    return index.league > 0 ? RankIndex{index.league - 1, GetLeague(index.league - 1).GetRankCount() - 1} : index;
}

int LeagueData::GetIndex(RankIndex index) const {
    // After a first league of 3 ranks, {1, 1} gives 1 + 3 = 4.
    int ranksBelow = index.rank;
    for (int league = 0; league < index.league; ++league)
        ranksBelow += GetLeague(league).GetRankCount();
    return ranksBelow;
}

std::string LeagueData::GetLocalizedLeagueAndRank(RankIndex index) const {
    const auto [league, rank] = GetRank(index);
    return league->NameKey + " - " + rank->NameKey;
}

RankIndex LeagueData::Walk(RankIndex from, int points) const {
    RankIndex at = from;
    // Where one rank rises at 100 and the next falls at 90, 95 points leave the player in
    // whichever of the two they stood, so `from` matters. The rule in OnRead keeps the second loop
    // from undoing the first.
    while (points <= GetRank(at).rank->DownThreshold && GetPreviousRankIndex(at) != at)
        at = GetPreviousRankIndex(at);
    while (points >= GetRank(at).rank->UpThreshold && GetNextRankIndex(at) != at)
        at = GetNextRankIndex(at);
    return at;
}

void LeagueData::OnRead(const Reader& reader) const {
    if (leagues.empty() || std::ranges::any_of(leagues, [](const League& league) { return league.ranks.empty(); }))
        reader.Fail("there has to be a league, and every league needs a rank");
    for (RankIndex at; GetNextRankIndex(at) != at; at = GetNextRankIndex(at)) {
        // Otherwise the points that promote a player would demote them again.
        if (GetNextRank(at).rank->DownThreshold >= GetRank(at).rank->UpThreshold)
            reader.Fail(fmt::format("the DownThreshold of {} has to be below the UpThreshold before it",
                                    GetLocalizedLeagueAndRank(GetNextRankIndex(at))));
    }
}

} // namespace Main
