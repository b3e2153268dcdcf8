/*
 * Creates and binds this mode's services when injection starts; GameController gets the target
 * manager through its interface.
 */
#include "match/modes/deathmatch/GameContext.h"

#include "match/targets/SequencedTargetManager.h"
#include "match/tracking/MissionTrackers.h"

namespace Game::Deathmatch {

void GameContext::OnInjectStarted() {
    InstantiateAndBind<SequencedTargetManager, ITargetManager>();
    InstantiateAndBind<OpponentDamageMissionTracker>();
    InstantiateAndBind<OpponentSmashMissionTracker>();
}

} // namespace Game::Deathmatch
