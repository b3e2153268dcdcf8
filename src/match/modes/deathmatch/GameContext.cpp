#include "match/modes/deathmatch/GameContext.h"

#include "match/targets/SequencedTargetManager.h"

namespace Game::Deathmatch {

void GameContext::OnInjectStarted() {
    InstantiateAndBind<SequencedTargetManager, ITargetManager>();
}

} // namespace Game::Deathmatch
