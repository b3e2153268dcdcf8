#pragma once

#include "engine/render/effects/GroundDecal.h"
#include "match/agents/AgentController.h"

namespace Game {

/// Paints every band of the swing ring on the floor, for a tester who switches it on.
class PlayerRangeViewController final : public Component {
public:
    void Update() override;

private:
    Inject<const AgentSettingsData> _settings{this};
    Ref<AgentController> _agent;

    Ref<GroundDecal> _earlyGroup;
    Ref<GroundDecal> _goodGroup;
    Ref<GroundDecal> _perfectGroup;
    Ref<GroundDecal> _lateGroup;
    /// Too near to be struck at all.
    Ref<GroundDecal> _failGroup;

    DESCRIBE(PlayerRangeViewController, (Component), _agent, _earlyGroup, _goodGroup, _perfectGroup, _lateGroup,
             _failGroup)
};

} // namespace Game
