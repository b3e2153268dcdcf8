#pragma once

#include "match/modes/BaseGameContext.h"

namespace Game::Deathmatch {

/// The services of a Deathmatch.
class GameContext final : public BaseGameContext {
    void OnInjectStarted() override;

    DESCRIBE(GameContext, (BaseGameContext))
};

} // namespace Game::Deathmatch
