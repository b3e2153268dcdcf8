/*
 * Sets up the Classic services when injection starts: some are created here, while the two
 * databases are existing assets that are only bound.
 */
#include "match/modes/classic/GameContext.h"

#include "match/arena/ArenaManager.h"
#include "match/arena/elements/ArenaElementDatabase.h"
#include "match/modes/classic/DebugClassicOptions.h"
#include "match/targets/AlternatingTeamManager.h"
#include "match/tracking/MissionTrackers.h"
#include "match/tracking/PlayerServeCounter.h"

namespace Game::Classic {

void GameContext::OnInjectStarted() {
    // Bound under its interface, so that whoever injects ITargetManager gets this mode's choice
    // without knowing the class.
    InstantiateAndBind<AlternatingTeamManager, ITargetManager>();
    InstantiateAndBind<PlayerServeCounter>();
    InstantiateAndBind<OpponentDamageMissionTracker>();
    InstantiateAndBind<OpponentSmashMissionTracker>();
    InstantiateAndBind<DebugClassicOptions>();
    Bind(&Assets::Get<ArenaDatabase>());
    // DebugClassicOptions injects this one to list the elements.
    Bind(&Assets::Get<ArenaElementDatabase>());
}

} // namespace Game::Classic
