#pragma once

// The small values that say where a rectangle goes, and how they are written in a template. All are in canvas units.

#include "engine/base/Math.h"
#include "engine/data/Describe.h"

namespace Engine {

class Reader;

enum class Orientation { Horizontal, Vertical };
DESCRIBE_ENUM(Orientation, Horizontal, Vertical)

inline float Along(Vec2 vector, Orientation orientation) {
    return orientation == Orientation::Horizontal ? vector.x : vector.y;
}

/// The axis that a movement mostly follows.
inline Orientation GetMainAxis(Vec2 movement) {
    return std::abs(movement.x) > std::abs(movement.y) ? Orientation::Horizontal : Orientation::Vertical;
}

/// A width or a height: "240", "auto" or "fill".
struct Length {
    enum class Kind {
        /// What the content needs; a rectangle without content fills.
        Auto,
        /// All the room there is.
        Fill,
        Fixed,
    };

    Kind kind = Kind::Auto;
    float units = 0;

    static constexpr Length Auto() { return {}; }
    static constexpr Length Fill() { return {Kind::Fill}; }
    static constexpr Length Fixed(float units) { return {Kind::Fixed, units}; }

    void Read(const Reader& reader);
    bool operator==(const Length&) const = default;
};

/// A point of a rectangle, as fractions from its bottom left: "center", "top", "bottom-left"... or "0.5 0.8".
struct Alignment {
    Vec2 fraction{0.5f};

    void Read(const Reader& reader);
    bool operator==(const Alignment&) const = default;
};

/// Room along the four sides: "all", "horizontal vertical" or "left top right bottom".
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// What is taken from the width and from the height.
    Vec2 GetTotal() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }

    void Read(const Reader& reader);
    bool operator==(const Edges&) const = default;
};

/// The point at those fractions of a rectangle.
inline Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.GetSize() * fraction;
}

/// A rectangle of that size, which has the point at those fractions in common with `area`.
inline Rect AlignIn(const Rect& area, Vec2 size, Vec2 fraction) {
    const Vec2 min = PointIn(area, fraction) - size * fraction;
    return {min, min + size};
}

} // namespace Engine
