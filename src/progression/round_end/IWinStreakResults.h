#pragma once

#include "app/shell/state/MatchOutcome.h"

namespace Main {

/// Where the win-streak path counts a match. The path's service answers it while a streak event runs;
/// `MatchOutcomeService` hands it the outcome of every match as the match ends, before the saves commit, so that
/// the streak's record holds the result on the disk together with the match's rewards, whatever stops the game
/// before the menu has played the streak's step.
class IWinStreakResults {
public:
    virtual ~IWinStreakResults() = default;

    /// Keeps the result in every running event's record until the path has used it, within the call.
    virtual void RecordResult(const MatchOutcome& outcome) = 0;
};

} // namespace Main
