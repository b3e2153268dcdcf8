/*
 * Maps each agent, by its address, to one area, with a lookup that throws and one that returns
 * null.
 */
#include "match/modes/wall_smash/AreaManager.h"

namespace Game::WallSmash {

void AreaManager::Register(const AgentController& agent, AreaController& area) {
    // A second registration throws and leaves the first in place.
    if (_areaByAgent.Contains(&agent))
        throw std::logic_error{"that agent has an area already"};
    _areaByAgent[&agent] = &area;
}

AreaController& AreaManager::GetAreaByAgent(const AgentController& agent) const {
    AreaController* area = FindAreaByAgent(agent);
    if (!area)
        throw std::logic_error{"that agent has no area"};
    return *area;
}

AreaController* AreaManager::FindAreaByAgent(const AgentController& agent) const {
    // Find adds no entry for an unknown agent, which the const lookup depends on.
    const Ref<AreaController>* found = _areaByAgent.Find(&agent);
    return found ? found->Get() : nullptr;
}

} // namespace Game::WallSmash
