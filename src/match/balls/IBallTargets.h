#pragma once

#include "app/Prelude.h"
#include "app/shell/state/DamageInfo.h"
#include "combat/stats/StatProvider.h"

namespace Engine {
class Collider;
}

namespace Game {

/// The agents as a ball sees them: by their ids, which run from 0. The agents strike the balls, so the balls go
/// after them through this view, which the agents' manager answers, and never include the agents themselves.
class IBallTargets {
public:
    static constexpr int Nobody = -1;

    virtual ~IBallTargets() = default;

    virtual int GetAgentCount() const = 0;
    /// What a ball keeps its stats for, and what a hit comes from.
    virtual Node& GetAgentNode(int id) const = 0;
    virtual Vec3 GetAgentPosition(int id) const = 0;
    virtual const Combat::StatProvider& GetAgentStats(int id) const = 0;
    virtual int GetTeamIdByAgentId(int id) const = 0;
    /// The player's; `Nobody` before the player's agent is there.
    virtual int GetCurrentId() const = 0;

    /// How hard a swing sends a ball, from 0 to 1, by how far into the swing's reach the ball was (0 to 1).
    virtual float GetSwingStrength(float normalizedDistance) const = 0;
    /// The agent whose body that is, if it can be hit now; `Nobody` otherwise.
    virtual int FindHittableAgent(const Engine::Collider& body) const = 0;
    /// Some agents, such as a tutorial's dummy, take a ball's hits but are never knocked out by them.
    virtual bool CanBeSmashed(int id) const = 0;
    /// A ball's touch. The agents add how long it keeps the one who is hit from swinging and moving.
    virtual void Hit(int id, DamageInfo hit) = 0;
};

} // namespace Game
