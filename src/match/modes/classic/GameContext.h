#pragma once

#include "match/modes/BaseGameContext.h"

namespace Game::Classic {

/// The services of a Classic match.
class GameContext final : public BaseGameContext {
    void OnInjectStarted() override;

    DESCRIBE(GameContext, (BaseGameContext))
};

} // namespace Game::Classic
