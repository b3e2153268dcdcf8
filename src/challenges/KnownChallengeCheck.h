#pragma once

#include "engine/Prelude.h"

#include <string_view>

// clang-format off
namespace Content::LiveOps { class EventContentCheck; }
// clang-format on

namespace Challenges {

struct ChallengesDatabase;

/// Refuses an event whose "challengeId" names none of the challenges that its settings hold. Left to the hand-over it
/// would be dropped quietly; refused here, it is named once, in the log that players send. `kind` ("timed", "daily")
/// says in that line which challenges were looked in.
void RequireKnownChallenge(const Content::LiveOps::EventContentCheck& check, const Json& content,
                           const ChallengesDatabase* settings, std::string_view kind);

} // namespace Challenges
