#pragma once

#include "engine/Prelude.h"

namespace Game {

/// Marks where an agent of that team starts, and which way it faces.
class AgentSpawnPoint final : public Component {
public:
    int TeamId = 0;

    DESCRIBE(AgentSpawnPoint, (Component), TeamId)
};

} // namespace Game
