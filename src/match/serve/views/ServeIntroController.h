#pragma once

#include "match/agents/AgentWatcher.h"

namespace Game {

/// Says whose serve it is. Each of its two banners leaves again by its own clip.
class ServeIntroController final : public AgentWatcher<Component> {
private:
    void OnAgentsCreated() override;
    void Announce(bool isPlayer);

    Ref<Node> _playerGroup;
    Ref<Node> _opponentGroup;

    DESCRIBE(ServeIntroController, (Component), _playerGroup, _opponentGroup)
};

} // namespace Game
