#pragma once

// Builds a vector from the components of another. An axis that the source lacks throws `std::out_of_range`.

#include "core/Prelude.h"

namespace Kto::Toolbox {

enum class SwizzleAxis { X, Y, Z, Zero };
DESCRIBE_ENUM(SwizzleAxis, X, Y, Z, Zero)

template <glm::length_t Length>
float GetAxis(glm::vec<Length, float> vector, SwizzleAxis axis) {
    if (axis == SwizzleAxis::Zero)
        return 0;
    if (const auto index = static_cast<glm::length_t>(axis); index >= 0 && index < Length)
        return vector[index];
    throw std::out_of_range{fmt::format("Unsupported SwizzleAxis for Vector{}", Length)};
}

inline Vec2 SwizzleVector2(Vec2 vector, SwizzleAxis x, SwizzleAxis y) {
    return {GetAxis(vector, x), GetAxis(vector, y)};
}

inline Vec2 SwizzleToVector2(Vec3 vector, SwizzleAxis x, SwizzleAxis y) {
    return {GetAxis(vector, x), GetAxis(vector, y)};
}

} // namespace Kto::Toolbox
