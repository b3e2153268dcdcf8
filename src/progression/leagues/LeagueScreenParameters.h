#pragma once

#include "progression/leagues/LeagueSave.h"

namespace Main {

/// Where the player stood before a match was counted, for the league screen to animate from.
struct LeagueScreenParameters {
    int PreviousLeagueIndex = 0;
    int PreviousRankIndex = 0;
    int PreviousPoints = 0;
    int PreviousHighestLeagueIndex = 0;
    int PreviousHighestRankIndex = 0;
    int PreviousHighestPoints = 0;

    static LeagueScreenParameters FromSave(const LeagueSave& save) {
        const RankIndex current = save.GetRankIndex();
        const RankIndex highest = save.GetHighestRankIndex();
        return {current.league, current.rank, save.GetPoints(), highest.league, highest.rank, save.GetHighestPoints()};
    }
};

} // namespace Main
