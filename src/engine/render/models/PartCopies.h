#pragma once

#include "engine/render/models/ModelPart.h"

#include <cstdint>

namespace Engine {

struct PartCopy {
    /// From the part's space to its group's.
    Mat4 placement{1};
    /// A copy and its mirror image have the same number.
    std::size_t number = 0;
    bool isMirrored = false;
};

/// Every place where a part appears. It is scaled and turned, then repeated, then set in a ring, then moved to `at`
/// and to each of its places, and at last mirrored. `seed` decides the jitter.
std::vector<PartCopy> GetPartCopies(const ModelPart& part, std::uint32_t seed);

} // namespace Engine
