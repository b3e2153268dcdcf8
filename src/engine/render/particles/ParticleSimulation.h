#pragma once

#include "engine/render/particles/EmitterSettings.h"

#include <span>
#include <vector>

namespace Engine {

struct Particle {
    /// In the world, or in the emitter's space if its settings say `local`.
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float rotation = 0;
    float spin = 0;
    /// Random in 0..1, to set particles out of step with each other.
    float phase = 0;
    Color startColor;

    float GetProgress() const { return age / lifetime; }
};

/// Where an emitter is.
struct EmitterPose {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    float scale = 1;

    Vec3 TransformPoint(Vec3 point) const { return position + rotation * point * scale; }
};

/// Moves the particles of one emitter. It knows nothing of nodes or drawing, so the world and the screens share it.
class ParticleSimulation {
public:
    /// The settings have to outlive the simulation.
    explicit ParticleSimulation(const EmitterSettings& settings) : _settings(&settings) {}

    const EmitterSettings& GetSettings() const { return *_settings; }

    /// Starts emitting from the beginning; particles in flight carry on.
    void Play();
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    /// Extra particles, now.
    void Emit(int count, const EmitterPose& pose);
    void Step(float deltaTime, const EmitterPose& pose);

    bool IsEmitting() const { return _isEmitting; }
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }

    /// Oldest first. A particle whose age is set to its lifetime goes at the next step.
    std::span<Particle> GetParticles() { return _particles; }
    std::span<const Particle> GetParticles() const { return _particles; }
    /// Width and height, before any stretch.
    Vec2 GetSize(const Particle& particle) const;
    Color GetColor(const Particle& particle) const;

private:
    void Prewarm(const EmitterPose& pose);
    void Move(float deltaTime, const EmitterPose& pose);
    void EmitDue(float deltaTime, const EmitterPose& pose);
    Particle MakeParticle(const EmitterPose& pose) const;

    const EmitterSettings* _settings;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    /// Into the present round; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that is left over from earlier steps.
    float _owed = 0;
    std::optional<Vec3> _lastPosition;
};

} // namespace Engine
