#pragma once

#include "match/agents/AgentController.h"

namespace Game {

/// The generous reach within which an ability may take hold of a ball. It grows with the agent's model.
class AgentSwingSphereCollider final : public Component {
public:
    bool IsInContact(const BallController& ball) const;

    void Start() override;

private:
    Inject<const AgentSettingsData> _settings{this};
    Ref<Node> _colliderTransform;

    DESCRIBE(AgentSwingSphereCollider, (Component), _colliderTransform)
};

} // namespace Game
