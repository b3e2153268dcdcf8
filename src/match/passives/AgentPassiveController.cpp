/*
 * Turns the passives of an agent's loadout into live observers, replacing those of an earlier
 * call.
 */
#include "match/passives/AgentPassiveController.h"

namespace Combat {

void AgentPassiveController::Refresh() {
    // The exchange empties the map before the first Clear, while the old observers live on until
    // the loop ends.
    for (const auto& [passive, observer] : std::exchange(_passives, {}))
        observer->Clear();

    for (const PassiveData* passive : _agentController->AgentInfo.PassiveDataList) {
        if (_passives.Contains(passive))
            throw std::invalid_argument{fmt::format("An agent has the passive '{}' twice", passive->Id)};
        const Owned<EffectObserver>& observer = _passives[passive] = passive->Effect->GetObserver();
        _instantiator->Inject(observer);
        observer->Initialize(*_agentController, *passive->Effect, *_instantiator);
    }
}

} // namespace Combat
