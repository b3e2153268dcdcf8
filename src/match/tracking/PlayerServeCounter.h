#pragma once

#include "combat/stats/ServeData.h"
#include "match/agents/AgentWatcher.h"
#include "match/tracking/Tally.h"

namespace Game {

/// Counts the player's serves in a match by their strength, for analytics.
class PlayerServeCounter final : public AgentWatcher<Object> {
public:
    static constexpr const char* Key = "service_types";

    void AddToParameters(VornGames::Framework::Analytics::Parameters& destination) const {
        destination.Set(Key, _counts.ToJson());
    }

private:
    void OnAgentsCreated() override;

    Tally<ServeType> _counts;
};

} // namespace Game
