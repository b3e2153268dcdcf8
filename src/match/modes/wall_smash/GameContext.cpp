/*
 * Creates and binds the match's services as injection starts, and binds the settings table so that
 * walls and controllers can have it injected.
 */
#include "match/modes/wall_smash/GameContext.h"

#include "match/modes/wall_smash/AreaManager.h"
#include "match/modes/wall_smash/DebugWallSmashOptions.h"
#include "match/targets/KeepTargetManager.h"
#include "match/tracking/PlayerServeCounter.h"

namespace Game::WallSmash {

void GameContext::OnInjectStarted() {
    // Every ball stays with its own agent.
    InstantiateAndBind<KeepTargetManager, ITargetManager>();
    InstantiateAndBind<PlayerServeCounter>();
    InstantiateAndBind<AreaManager>();
    // Just one of the two debug pages is created, as the scene's flag decides.
    if (_isDaily)
        InstantiateAndBind<DailyWallSmash::DebugWallSmashOptions>();
    else
        InstantiateAndBind<DebugWallSmashOptions>();
    Bind(_wallSmashSettingsData);
}

} // namespace Game::WallSmash
