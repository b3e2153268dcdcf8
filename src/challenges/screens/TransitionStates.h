#pragma once

#include "app/Prelude.h"

namespace Challenges::UI {

/// The state changes that an entry's overlay animates.
enum class TransitionStates : int32_t { ChallengeComplete, ChallengeLost, NewChallenge, NewChallengeOut, ChallengeExpired };
DESCRIBE_ENUM(TransitionStates, ChallengeComplete, ChallengeLost, NewChallenge, NewChallengeOut, ChallengeExpired)

} // namespace Challenges::UI
