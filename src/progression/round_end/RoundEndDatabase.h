#pragma once

#include "app/shell/state/GameResult.h"
#include "progression/round_end/RoundEndType.h"

namespace Main {

/// The steps that follow a match started in one way, in the order they run.
struct RoundEndState {
    App::GameModeTrigger GameModeTrigger = App::GameModeTrigger::Campaign;
    std::vector<const RoundEndType*> RoundEndTypes;

    DESCRIBE(RoundEndState, (), GameModeTrigger, RoundEndTypes)
};

/// Which steps exist, through which the features find theirs, and what runs after each kind of match.
struct RoundEndDatabase : Asset {
    const RoundEndType* RewardPathRoundEnd = nullptr;
    const RoundEndType* WinStreakRoundEnd = nullptr;
    const RoundEndType* ChallengesRoundEnd = nullptr;
    const RoundEndType* SeasonPassRoundEnd = nullptr;
    std::vector<RoundEndState> RoundEndStates;

    DESCRIBE(RoundEndDatabase, (Asset), RewardPathRoundEnd, WinStreakRoundEnd, ChallengesRoundEnd, SeasonPassRoundEnd,
             RoundEndStates)
};

} // namespace Main
