#pragma once

#include "engine/ui/effects/WorldFollower.h"
#include "match/agents/AgentWatcher.h"
#include "match/serve/AgentServeController.h"

namespace Game {

/// Names the strength of the player's serve, over the spot it was served from.
class ServeNotificationController final : public AgentWatcher<Component> {
private:
    void OnAgentsCreated() override;
    void Show(const ServeInfo& info);

    Ref<WorldFollower> _worldTargetPin;
    /// One for each `ServeType`, in its order.
    std::vector<Ref<Node>> _notifications;
    Ref<Node> _follower;

    DESCRIBE(ServeNotificationController, (Component), _worldTargetPin, _notifications)
};

} // namespace Game
