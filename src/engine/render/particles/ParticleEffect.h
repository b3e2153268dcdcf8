#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/particles/EmitterSettings.h"

namespace Engine {

/// Emitters that play together, drawn in this order: assets/effects/<name>.json.
struct ParticleEffect : Asset {
    std::vector<EmitterSettings> emitters;

    /// Until the last emitter has finished one round; its particles may live longer.
    float GetDuration() const {
        float longest = 0;
        for (const EmitterSettings& emitter : emitters)
            longest = std::max(longest, emitter.delay + emitter.duration);
        return longest;
    }

    DESCRIBE(ParticleEffect, (Asset), emitters)
};

} // namespace Engine
