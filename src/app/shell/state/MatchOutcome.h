#pragma once

#include "app/shell/state/GameResult.h"
#include "core/rewards/RewardInfo.h"

namespace App {

/// What a match came to, made once as it ends: its result, what it gave, how it was started and the challenge it was
/// played for. By the time anyone sees it the rewards are granted (the challenge's prize and progress too), and the
/// result is pending in the player's save beside them, so that the menu takes the outcome in once, in this run or the
/// next, and grants nothing more. Screens only show it.
struct MatchOutcome {
    App::GameResult Result = App::GameResult::Lose;
    /// Already granted, as the result screen lists them. An outcome that the menu finds pending in the save, after a
    /// relaunch, lists none: they are in the balances, and no screen is left to show them.
    RewardInfos Rewards;
    /// None for a match that was loaded straight from its scene.
    std::optional<App::GameModeTrigger> Trigger;
    /// The entry that the challenge's progress lives in (its uid, or its calendar event's id); empty for a match that
    /// no challenge started, and in an outcome found pending after a relaunch, whose challenge was settled with it.
    std::string ChallengeSaveId;
};

} // namespace App
