#pragma once

#include "core/Prelude.h"
#include "match/modes/wall_smash/AreaController.h"

namespace Game::WallSmash {

/// Which area is whose, for the match's length.
class AreaManager final : public Object {
public:
    /// Once for each agent.
    void Register(const AgentController& agent, AreaController& area);
    /// Throws for an agent of no area.
    AreaController& GetAreaByAgent(const AgentController& agent) const;
    /// Null for an agent of no area.
    AreaController* FindAreaByAgent(const AgentController& agent) const;

private:
    OrderedMap<const AgentController*, Ref<AreaController>> _areaByAgent;
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::AreaManager;
} // namespace Game::DailyWallSmash
