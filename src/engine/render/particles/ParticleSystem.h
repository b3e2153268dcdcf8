#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/particles/ParticleSimulation.h"

namespace Engine {

/// Plays a particle effect at its node, scaled with it. Switching the node off clears it, and on starts it afresh.
class ParticleSystem : public Drawable {
public:
    /// A change takes effect at the next `Play`.
    const ParticleEffect* effect = nullptr;
    /// Multiplies the colours of all its particles.
    Color tint;
    bool playOnEnable = true;
    bool unscaledTime = false;

    /// From the beginning; particles in flight carry on.
    void Play();
    /// Makes no more particles.
    void Stop();
    void Clear();

    bool IsEmitting() const { return std::ranges::any_of(_emitters, &ParticleSimulation::IsEmitting); }
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return std::ranges::any_of(_emitters, &ParticleSimulation::IsAlive); }
    float GetDuration() const { return effect ? effect->GetDuration() : 0; }
    std::size_t GetParticleCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawQueue& queue) const override;

    DESCRIBE(ParticleSystem, (Drawable), effect, tint, playOnEnable, unscaledTime)

private:
    friend class ParticleRunner;

    void Step();
    EmitterPose GetPose() const;

    const ParticleEffect* _playing = nullptr;
    std::vector<ParticleSimulation> _emitters;
};

} // namespace Engine
