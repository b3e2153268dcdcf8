#pragma once

#include "combat/stats/ServeData.h"

namespace Game {

/// The timing of serves in one kind of match.
struct ServeSettingsData : Asset {
    /// Seconds after a serve until the server can swing.
    float ServeCooldownTime = 0;
    /// Seconds that the computer takes over its serve.
    FloatRange AiDecisionTime;
    const ServeData* DefaultServe = nullptr;

    DESCRIBE(ServeSettingsData, (Asset), ServeCooldownTime, AiDecisionTime, DefaultServe)
};

} // namespace Game
