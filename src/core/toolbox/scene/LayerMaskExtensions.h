#pragma once

#include "core/Prelude.h"

#include <bit>

namespace Kto::Toolbox::LayerMaskExtensions {

/// The lowest of its layers other than the first; the first if it has no other.
inline Layer ToLayerValue(LayerMask mask) {
    const std::uint32_t others = mask.bits & ~1U;
    return {others == 0 ? 0 : std::countr_zero(others)};
}

} // namespace Kto::Toolbox::LayerMaskExtensions
