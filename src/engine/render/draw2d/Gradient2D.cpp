/*
 * Keeps a short list of colour keys and blends between the two neighbours of a position; past the
 * last key its colour holds.
 */
#include "engine/render/draw2d/Gradient2D.h"

#include "engine/base/Math.h"

namespace Engine {

Gradient2D::Gradient2D(std::span<const Key> keys, float degrees)
    : _count(std::min(keys.size(), MaxKeys)), _degrees(degrees) {
    std::copy_n(keys.begin(), _count, _keys.begin());
}

Color Gradient2D::Evaluate(float position) const {
    if (_count == 0)
        return Color::White;
    for (std::size_t i = 1; i < _count; ++i) {
        const Key& from = _keys[i - 1];
        const Key& to = _keys[i];
        // Where two later keys share a position, that position already takes the second, which
        // makes a hard step.
        if (position < to.position)
            return Math::Lerp(from.color, to.color, Math::InverseLerp(from.position, to.position, position));
    }
    return _keys[_count - 1].color;
}

} // namespace Engine
