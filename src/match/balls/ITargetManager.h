#pragma once

#include <optional>

namespace Game {

/// Chooses whom a returned ball goes after. Each mode binds one.
class ITargetManager {
public:
    virtual ~ITargetManager() = default;

    /// An agent's id, or `AgentManager::Nobody`.
    virtual int GetNextTargetId(std::optional<int> currentTargetId = {}) = 0;
};

} // namespace Game
