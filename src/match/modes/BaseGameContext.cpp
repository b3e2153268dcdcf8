/*
 * Creates the match's shared objects and binds them with the settings and managers, for others to
 * inject. The mode's own bindings come in the middle, through OnInjectStarted, so they are made
 * before the outfitter, the analytics and the respawn offer exist.
 */
#include "match/modes/BaseGameContext.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "match/abilities/PlayerAbilityCounter.h"
#include "match/ai/AiShootTargetManager.h"
#include "match/modes/helpers/AgentOutfitter.h"
#include "match/modes/helpers/MatchAnalytics.h"
#include "match/modes/helpers/RespawnOffer.h"
#include "match/tracking/PlayerDeflectCounter.h"

namespace Game {

void BaseGameContext::OnInjectStart() {
    InstantiateAndBind<UIFrame>();
    InstantiateAndBind<AiShootTargetManager>();
    InstantiateAndBind<PlayerDeflectCounter>();
    InstantiateAndBind<Combat::PlayerAbilityCounter>();
    OnInjectStarted();

    InstantiateAndBind<AgentOutfitter>();
    InstantiateAndBind<MatchAnalytics>();
    InstantiateAndBind<RespawnOffer>();

    Bind(_ballSettings);
    Bind(_agentSettings);
    Bind(_abilitySettingsData);
    Bind(_passiveSettingsData);
    Bind(_aiSettingsData);
    Bind(_serveSettingsData);
    // The two managers are bound here under their interfaces, so the template argument matters.
    Bind<IBallManager>(_ballManager);
    Bind<IBallTargets>(_agentManager);
}

} // namespace Game
