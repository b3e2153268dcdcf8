/*
 * Registers the challenge data with the type registry: tables and single assets, each with its
 * JSON path, and concrete kinds, each under the interface it implements and a name.
 */
#include "challenges/ChallengesTypes.h"

#include "challenges/ChallengeData.h"
#include "challenges/ChallengeRewardData.h"
#include "challenges/ChallengesChecks.h"
#include "challenges/ChallengesDifficultyData.h"
#include "challenges/ChallengesSettingsData.h"
#include "challenges/DailyChallengeService.h"
#include "challenges/TimedChallengeService.h"
#include "combat/stats/StatData.h"
#include "engine/assets/TypeRegistry.h"

namespace Challenges {

void RegisterChallengesTypes(TypeRegistry& types) {
    AddChallengesConfigRules();
    types.AddTable<ChallengeVisualData>("data/challenges/visuals.json");
    types.AddTable<ChallengesDifficultyData>("data/challenges/difficulties.json");
    types.AddTable<ChallengeData>("data/challenges/challenges.json");
    types.AddSingle<PermanentChallengesDatabase>("data/challenges/permanent.json");
    types.AddSingle<TimedChallengeSettingsData>("data/challenges/timed.json");
    types.AddSingle<DailyChallengeSettingsData>("data/challenges/daily.json");
    types.AddSingle<ChallengesSettingsData>("data/challenges/settings.json");
    // The string is kept apart from the C++ name, as "Challenge" for `ChallengeRewardData` shows,
    // so renaming a class does not change it. `TimedChallengesEventConfig` and
    // `DailyChallengesEventConfig` share one interface, so their strings have to differ.
    types.AddKind<IChallengeSettings, DailyWallSmashSettings>("DailyWallSmash");
    types.AddKind<IRewardData, ChallengeRewardData>("Challenge");
    types.AddKind<Content::LiveOps::EventConfig, TimedChallengesEventConfig>("TimedChallengesEventConfig");
    types.AddKind<Content::LiveOps::EventConfig, DailyChallengesEventConfig>("DailyChallengesEventConfig");
}

} // namespace Challenges
