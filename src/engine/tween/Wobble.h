#pragma once

#include "engine/base/BlockPool.h"
#include "engine/base/Math.h"

#include <vector>

namespace Engine {

struct ShakeStyle {
    /// Swings a second.
    int vibrato = 10;
    /// By how many degrees a swing may miss going straight back the way it came.
    float randomness = 90;
    bool fadeOut = true;
};

/// The turning points of a punch or a shake, as offsets that begin and end at zero.
class Wobble {
public:
    /// Out to `offset`, then to and fro ever more weakly, `vibrato` swings a second. `elasticity`, 0 to 1, is how far
    /// it swings to the opposite side.
    static Wobble Punch(Vec3 offset, float seconds, int vibrato = 10, float elasticity = 1);
    /// To random sides, as far as `strength` along each axis.
    static Wobble Shake(Vec3 strength, float seconds, ShakeStyle style = {});

    float GetSeconds() const { return _seconds; }
    int GetLegCount() const { return static_cast<int>(_points.size()) - 1; }
    Vec3 GetOffset(int leg, float progress) const;

private:
    Wobble(float seconds, int vibrato);

    /// 1 at the first turning point, falling evenly to 0 at the end.
    float GetFade(int point) const;

    float _seconds;
    /// From the block pool: a punch is made at every hit.
    std::vector<Vec3, PoolAllocator<Vec3>> _points;
};

} // namespace Engine
