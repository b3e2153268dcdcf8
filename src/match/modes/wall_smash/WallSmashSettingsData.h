#pragma once

#include "engine/Prelude.h"

namespace Game::WallSmash {

/// The daily challenge's content for the live event: which challenge it runs and what its walls are worth.
struct WallSmashRemoteConfig {
    std::string challengeId;
    /// Shot counts, one a wall in area order.
    std::vector<int> wallCount;

    DESCRIBE(WallSmashRemoteConfig, (), challengeId, wallCount)
};

/// The numbers of a wall-smash match: how much each wall is worth, and how walls turn the ball.
struct WallSmashSettingsData : Asset {
    /// Entry i is what the wall at index i of every area is worth, in shots at its owner's attack. The list has to be
    /// at least as long as the longest row of walls.
    std::vector<int> wallShotCounts;
    /// Degrees, least and most, by which a wall turns a ball that meets it head-on, so that no rally is a loop.
    FloatRange RandomDirectionAngle{5, 15};
    /// Between two walls that an area builds itself.
    float WallSpacing = 1;
    /// Seconds of the countdown after a rewarded respawn.
    float RespawnTime = 3;
    /// The daily one's template for its live event's content.
    WallSmashRemoteConfig RemoteConfig;
    /// The last text that `CopyWallConfigToClipboard` made. Tables are otherwise fixed, but this is only a tester's
    /// scratch copy, written from the debug console.
    mutable std::string config;

    const std::vector<int>& GetWallShotCounts() const { return wallShotCounts; }

    /// Writes `RemoteConfig` out as indented JSON, keeps it in `config` and copies it, ready to paste into the live
    /// event.
    void CopyWallConfigToClipboard() const;

    void OnRead(const Reader& reader) const {
        if (RandomDirectionAngle.min > RandomDirectionAngle.max)
            reader.Fail("RandomDirectionAngle runs backwards");
        if (std::ranges::any_of(wallShotCounts, [](int count) { return count < 0; }))
            reader.Fail("a wall is worth a negative number of shots");
    }

    DESCRIBE(WallSmashSettingsData, (Asset), wallShotCounts, RandomDirectionAngle, WallSpacing, RespawnTime,
             RemoteConfig, config)
};

/// A wall's health: so many shots at that attack, in whole tens, rounded down.
inline float GetWallHealth(float attack, int shotCount) {
    const float tens = attack * static_cast<float>(shotCount) / 10;
    return std::isfinite(tens) ? std::trunc(tens) * 10 : 0;
}

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::WallSmashRemoteConfig;
using WallSmash::WallSmashSettingsData;
} // namespace Game::DailyWallSmash
