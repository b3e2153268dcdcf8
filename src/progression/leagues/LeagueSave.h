#pragma once

#include "core/save/Savable.h"
#include "progression/leagues/LeagueData.h"

namespace Main {

struct LeagueSaveObject {
    int Points = 0;
    int LeagueIndex = 0;
    int RankIndex = 0;
    int HighestPoints = 0;
    int HighestLeagueIndex = 0;
    int HighestRankIndex = 0;

    DESCRIBE(LeagueSaveObject, (), Points, LeagueIndex, RankIndex, HighestPoints, HighestLeagueIndex, HighestRankIndex)
};

/// Where the player stands on the ladder, and the best they have ever stood.
class LeagueSave : public Savable<LeagueSaveObject> {
public:
    static constexpr const char* SaveId = "league";

    int GetPoints() const { return _save.Points; }
    int GetHighestPoints() const { return _save.HighestPoints; }
    RankIndex GetRankIndex() const { return {_save.LeagueIndex, _save.RankIndex}; }
    RankIndex GetHighestRankIndex() const { return {_save.HighestLeagueIndex, _save.HighestRankIndex}; }

    void SetLeaguePoints(int newPoints);
    /// Never goes below 0.
    void AddLeaguePoints(int pointsToAdd);
    void SetLeagueAndRank(RankIndex index);

    /// Adds the points, and moves up or down as many ranks as that takes.
    void UpdateLeagueRanking(const LeagueData& ladder, int pendingPoints);
};

} // namespace Main
