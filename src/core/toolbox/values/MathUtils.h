#pragma once

#include "core/Prelude.h"

namespace Kto::Toolbox::MathUtils {

/// A remainder with the sign of `m`.
inline float Mod(float x, float m) {
    return std::fmod(std::fmod(x, m) + m, m);
}

} // namespace Kto::Toolbox::MathUtils
