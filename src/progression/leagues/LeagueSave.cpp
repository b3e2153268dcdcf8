/*
 * Keeps points and rank as separate values, and raises the best of each along with them.
 * UpdateLeagueRanking brings the two in step: the points go first, because the walk along the
 * ladder reads them.
 */
#include "progression/leagues/LeagueSave.h"

namespace Main {

void LeagueSave::SetLeaguePoints(int newPoints) {
    _save.Points = newPoints;
    _save.HighestPoints = std::max(_save.HighestPoints, newPoints);
    OnChanged.Raise();
}

void LeagueSave::AddLeaguePoints(int pointsToAdd) {
    SetLeaguePoints(std::max(0, _save.Points + pointsToAdd));
}

void LeagueSave::SetLeagueAndRank(RankIndex index) {
    // Compares the league before the rank, so {1, 0} beats {0, 4}.
    const RankIndex highest = std::max(GetHighestRankIndex(), index);
    _save.LeagueIndex = index.league;
    _save.RankIndex = index.rank;
    _save.HighestLeagueIndex = highest.league;
    _save.HighestRankIndex = highest.rank;
    OnChanged.Raise();
}

void LeagueSave::UpdateLeagueRanking(const LeagueData& ladder, int pendingPoints) {
    if (pendingPoints == 0)
        return;
    AddLeaguePoints(pendingPoints);
    // Listeners hear OnChanged twice: first with the new points and the old rank, then with the
    // new rank.
    SetLeagueAndRank(ladder.Walk(GetRankIndex(), _save.Points));
}

} // namespace Main
