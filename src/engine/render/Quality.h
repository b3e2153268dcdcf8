#pragma once

#include "engine/base/Object.h"

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

struct QualityLevel {
    std::string_view name;
    /// Only on a graphics card: where the processor draws, it would triple the cost of a frame.
    bool smoothsEdges = false;
    /// Scales how large a model counts as when its `MeshDetail` is chosen.
    float detail = 1;
    /// The most pixels that the world's picture is high; a larger one is scaled up. Screens are always drawn sharp.
    int tallestPicture = 0;
};

/// How much effort goes into drawing; `System<Quality>()`. It never changes what happens in the game.
class Quality : public Object {
public:
    /// "Low", "Medium" and "High".
    static std::span<const QualityLevel> GetLevels();
    static std::optional<int> FindLevel(std::string_view name);

    int GetLevel() const { return _level; }
    /// Clamped to the levels there are.
    void SetLevel(int level);
    const QualityLevel& GetSettings() const { return GetLevels()[_level]; }

    /// For each pixel of the world.
    int GetSamples(bool isSoftware) const;

    /// Overrides whether edges are smoothed.
    std::optional<bool> antiAliasing;

private:
    int _level = 1;
};

} // namespace Engine
