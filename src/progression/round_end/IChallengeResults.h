#pragma once

#include "app/shell/state/MatchOutcome.h"

namespace Main {

/// Where a challenge's match is settled. The challenges answer it; `MatchOutcomeService` hands it the outcome of a
/// match played for a challenge as the match ends, before the saves commit, so that the challenge's prize and
/// progress go to the disk in the same commit as the match's result.
class IChallengeResults {
public:
    virtual ~IChallengeResults() = default;

    /// Records the result under the challenge that `outcome` names and grants what it earns, within the call.
    virtual void RecordResult(const MatchOutcome& outcome) = 0;
};

} // namespace Main
