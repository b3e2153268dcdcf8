#pragma once

#include "match/agents/AgentWatcher.h"

namespace Combat {

/// Counts how often the player's ability fires in a match, for analytics.
class PlayerAbilityCounter final : public Game::AgentWatcher<Object> {
public:
    static constexpr const char* Key = "special_ability_used";

    /// Adds nothing for a player without an ability.
    void AddToParameters(VornGames::Framework::Analytics::Parameters& destination) const;

private:
    void OnAgentsCreated() override;

    int _count = 0;
};

} // namespace Combat
