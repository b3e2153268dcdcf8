#pragma once

#include "engine/base/Color.h"

#include <array>
#include <span>

namespace Engine {

/// Up to eight colours across a shape. With no keys it is white, and so changes nothing.
class Gradient2D {
public:
    static constexpr std::size_t MaxKeys = 8;

    struct Key {
        /// 0 where the gradient enters the shape's rectangle, 1 where it leaves.
        float position = 0;
        Color color;
    };

    Gradient2D() = default;
    /// Keys come in rising order; those beyond the eighth are ignored. The angle is the direction from the first key to
    /// the last: 0 runs right, 90 up, -90 down.
    Gradient2D(std::span<const Key> keys, float degrees);

    std::span<const Key> GetKeys() const { return {_keys.data(), _count}; }
    float GetAngle() const { return _degrees; }
    Color Evaluate(float position) const;

private:
    std::array<Key, MaxKeys> _keys;
    std::size_t _count = 0;
    float _degrees = 0;
};

} // namespace Engine
