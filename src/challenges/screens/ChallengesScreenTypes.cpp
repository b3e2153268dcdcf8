/*
 * Enters the component types of the challenges screens in the type registry, so that templates can
 * refer to them.
 */
#include "challenges/screens/ChallengesScreenTypes.h"

#include "challenges/screens/ChallengesHubScreen.h"
#include "challenges/screens/ChallengesInfoPopup.h"
#include "challenges/screens/entries/DailyChallengeEntryController.h"
#include "challenges/screens/entries/TimedChallengeEntryController.h"
#include "challenges/screens/widgets/ChallengeInfoStatEntryController.h"
#include "challenges/screens/widgets/ChallengeTrophyUnlockController.h"
#include "challenges/screens/widgets/TransitionAnimationListener.h"
#include "engine/assets/TypeRegistry.h"
#include "rewards/reveal/screens/RewardContainer.h"

namespace Challenges::UI {

void RegisterChallengesScreenTypes(TypeRegistry& types) {
    types.AddComponents<ChallengesHubScreen, ChallengesInfoPopup>();
    // The concrete entry kinds are listed one by one; their shared ChallengesEntryController is
    // not among them, so a new kind of entry needs its own place here.
    types.AddComponents<PermanentChallengeEntryController, TimedChallengeEntryController,
                        DailyChallengeEntryController>();
    // The widgets that entries and the popup are composed of.
    types.AddComponents<ChallengeRewardEntryController, ChallengeInfoStatEntryController,
                        ChallengeTrophyUnlockController, ChallengeEarlyStartController, TransitionAnimationListener>();
}

} // namespace Challenges::UI
