#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// A transform of the plane: where the two axes and the origin go.
struct Affine2 {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine2 From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        const float c = std::cos(glm::radians(degrees));
        const float s = std::sin(glm::radians(degrees));
        return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
    }

    /// What the matrix does to the xy plane, seen along z.
    static Affine2 FromMatrix(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine2 operator*(const Affine2& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    /// The factor on areas, below zero when mirrored.
    float GetDeterminant() const { return x.x * y.y - x.y * y.x; }
    /// The larger of the factors on the two axes.
    float GetScale() const { return std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y))); }

    /// Of a transform that flattens the plane, one that takes every point to the origin.
    Affine2 GetInverse() const {
        const float scale = GetDeterminant() != 0 ? 1 / GetDeterminant() : 0;
        const Affine2 linear{Vec2(y.y, -x.y) * scale, Vec2(-y.x, x.x) * scale};
        return {linear.x, linear.y, -(linear * origin)};
    }

    /// The upright box around where the rectangle goes.
    Rect GetBounds(const Rect& rect) const {
        const Vec2 center = *this * rect.GetCenter();
        const Vec2 reach = (glm::abs(x) * rect.GetSize().x + glm::abs(y) * rect.GetSize().y) * 0.5f;
        return {center - reach, center + reach};
    }

    bool operator==(const Affine2&) const = default;
};

} // namespace Engine
