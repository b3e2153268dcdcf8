#pragma once

#include "engine/Prelude.h"
#include "match/balls/ITargetManager.h"

namespace Game {

/// Leaves a ball with the agent it belongs to.
class KeepTargetManager final : public Object, public ITargetManager {
public:
    int GetNextTargetId(std::optional<int> currentTargetId = {}) override { return currentTargetId.value_or(0); }
};

} // namespace Game
