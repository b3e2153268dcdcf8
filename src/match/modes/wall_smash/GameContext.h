#pragma once

#include "match/modes/BaseGameContext.h"
#include "match/modes/wall_smash/WallSmashSettingsData.h"

namespace Game::WallSmash {

/// The services of a wall-smash match, the race's and the daily one's alike.
class GameContext final : public BaseGameContext {
    void OnInjectStarted() override;

    const WallSmashSettingsData* _wallSmashSettingsData = nullptr;
    /// The daily match's scene, whose debug page differs.
    bool _isDaily = false;

    DESCRIBE(GameContext, (BaseGameContext), _wallSmashSettingsData, _isDaily)
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::GameContext;
} // namespace Game::DailyWallSmash
