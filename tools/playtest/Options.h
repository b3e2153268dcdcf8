#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Playtest {

/// What the command line says about a run.
struct Options {
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    std::optional<Engine::UtcTime> now;
    /// How far the player's wall clock is ahead of UTC, on the virtual clock.
    std::chrono::seconds utcOffset{};
    std::string serverUrl;
    Engine::Vec2i size{540, 960};
    bool showsWindow = false;
};

} // namespace Playtest
