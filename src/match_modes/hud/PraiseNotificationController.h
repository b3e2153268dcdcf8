#pragma once

#include "app/ui_framework/helpers/WorldTargetPin.h"
#include "match/agents/AgentManager.h"
#include "match_modes/common/Notice.h"

namespace Game {

/// Tells the player how well each of their returns was timed, over the spot where they made it.
class PraiseNotificationController final : public Component {
public:
    void ClearAll() const;

    void Start() override;

private:
    void Praise(const AgentDeflectSuccessInfo& info);

    Inject<AgentManager> _agentManager{this};

    Ref<Kto::UI::WorldTargetPin> _worldTargetPin;
    OrderedMap<ShotType, Ref<Notice>> _notifications;

    Ref<Node> _follower;

    DESCRIBE(PraiseNotificationController, (Component), _worldTargetPin, _notifications)
};

} // namespace Game
