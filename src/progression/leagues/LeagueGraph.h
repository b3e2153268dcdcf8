#pragma once

#include "progression/leagues/LeagueData.h"

namespace Main {

/// How full the league graph draws a rank's bar.
struct BarFill {
    enum class Kind { Empty, Full, Points };
    Kind kind = Kind::Empty;
    /// For `Points`.
    int points = 0;

    bool operator==(const BarFill&) const = default;
};

/// The ranks below the player's are full, those above empty, and the player's own is filled to their points.
inline BarFill GetBarFill(RankIndex bar, RankIndex standing, int points) {
    if (bar < standing)
        return {BarFill::Kind::Full};
    if (bar == standing)
        return {BarFill::Kind::Points, points};
    return {BarFill::Kind::Empty};
}

/// The pale bar of the best progress ever: none above the best rank reached.
inline std::optional<BarFill> GetPrefill(RankIndex bar, RankIndex highest, int highestPoints) {
    if (bar > highest)
        return std::nullopt;
    return GetBarFill(bar, highest, highestPoints);
}

/// After counting in the old bar, the graph moves on to the player's new rank only when the points passed the top of
/// the old one. A fall stays in the old bar, emptied, so the player sees what was lost; the last rank has nowhere to
/// go.
inline bool MovesOnToNewRank(const LeagueData& ladder, RankIndex previous, int points) {
    return ladder.GetNextRankIndex(previous) != previous && points >= ladder.GetRank(previous).rank->UpThreshold;
}

/// Every rank of the ladder, from the first, with its place.
inline std::vector<std::pair<RankIndex, LeagueData::Standing>> ListRanks(const LeagueData& ladder) {
    std::vector<std::pair<RankIndex, LeagueData::Standing>> ranks;
    for (int league = 0; league < ladder.GetLeagueCount(); ++league) {
        const LeagueData::League& each = ladder.GetLeague(league);
        for (int rank = 0; rank < each.GetRankCount(); ++rank)
            ranks.push_back({{league, rank}, {&each, &each.GetRank(rank)}});
    }
    return ranks;
}

} // namespace Main
