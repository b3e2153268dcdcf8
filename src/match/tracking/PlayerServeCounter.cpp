/*
 * Sorts each serve of the player into a ServeType by its normalized strength, using the player's
 * own serve data, and counts it.
 */
#include "match/tracking/PlayerServeCounter.h"

#include "match/serve/AgentServeController.h"

namespace Game {

void PlayerServeCounter::OnAgentsCreated() {
    GetPlayerComponent<AgentServeController>().OnServe.Subscribe(this, [this](const ServeInfo& info) {
        _counts.Count(GetPlayerComponent<AgentServeController>().GetServeData().GetServeType(info.NormalizedStrength));
    });
}

} // namespace Game
