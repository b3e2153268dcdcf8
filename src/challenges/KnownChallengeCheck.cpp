/*
 * Looks up an event's challenge id in the given settings and refuses the event if it is not there.
 */
#include "challenges/KnownChallengeCheck.h"

#include "challenges/ChallengeData.h"
#include "content/liveops/EventContentCheck.h"

namespace Challenges {

void RequireKnownChallenge(const Content::LiveOps::EventContentCheck& check, const Json& content,
                           const ChallengesDatabase* settings, std::string_view kind) {
    const auto named = content.find("challengeId");
    // A missing or non-text id is passed over; only a real name can be looked up.
    if (!settings || named == content.end() || !named->is_string())
        return;
    check.Require(settings->FindById(named->get_ref<const std::string&>()) != nullptr,
                  "\"challengeId\" names no {} challenge of the game", kind);
}

} // namespace Challenges
